/*
 * Decodes and encodes UTF-8 one code point at a time. nextcodepoint takes the sequence length and
 * payload bits from the lead byte, checks each continuation byte, then rejects overlong, surrogate
 * and out-of-range results. Any failure moves past just one byte and yields U+FFFD, so a loop that
 * calls it until `pos` reaches the end always advances. appendutf8 is the inverse and picks one to
 * four bytes by the value's size.
 */
#include "core/utf8.h"

namespace orrinth {

namespace {

bool continuation(unsigned char byte) {
    // A continuation byte has the bit pattern 10xxxxxx.
    return (byte & 0xC0U) == 0x80U;
}

}  // namespace

char32_t nextcodepoint(std::string_view text, std::size_t& pos) {
    // `pos` must be below text.size(), since the lead byte is read unchecked.
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80U) {
        ++pos;
        return lead;
    }
    int extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0U) == 0xC0U) {
        extra = 1, cp = lead & 0x1FU, minimum = 0x80;
    } else if ((lead & 0xF0U) == 0xE0U) {
        extra = 2, cp = lead & 0x0FU, minimum = 0x800;
    } else if ((lead & 0xF8U) == 0xF0U) {
        extra = 3, cp = lead & 0x07U, minimum = 0x10000;
    } else {
        ++pos;
        return kReplacementChar;
    }
    // The bytes left include the lead byte. A two-byte form (extra 1) needs at least 2 bytes, so
    // one byte left counts as cut short.
    if (text.size() - pos <= static_cast<std::size_t>(extra)) {
        ++pos;
        return kReplacementChar;
    }
    for (int i = 1; i <= extra; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + static_cast<std::size_t>(i)]);
        if (!continuation(byte)) {
            ++pos;
            return kReplacementChar;
        }
        cp = (cp << 6) | (byte & 0x3FU);
    }
    // `minimum` catches overlong forms: C0 80 decodes to 0, which is below 0x80.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return kReplacementChar;
    }
    pos += static_cast<std::size_t>(extra) + 1;
    return cp;
}

void appendutf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace orrinth
