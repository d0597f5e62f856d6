#include "readout/rtf.h"

#include <cstdint>

#include "core/utf8.h"

namespace orrinth {

namespace {

// Tahoma 8 pt, the results window's font; \uc1: one fallback character per \u.
constexpr std::string_view kHeader =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Tahoma;}}\r\n"
    "\\viewkind4\\uc1\\pard\\f0\\fs16 ";
constexpr std::string_view kFooter = "}\r\n";
constexpr std::string_view kParagraphEnd = "\\par\r\n";

// A space ends the control word before the "?" fallback. "\uN?" means the same
// to a conforming reader, but some readers (pandoc before 2.19) then drop the
// character after the fallback as well.
void unit(std::string& out, std::uint16_t code) {
    out += "\\u";
    out += std::to_string(static_cast<std::int16_t>(code));
    out += " ?";
}

void codepoint(std::string& out, char32_t cp) {
    if (cp < 0x10000) {
        unit(out, static_cast<std::uint16_t>(cp));
        return;
    }
    const char32_t v = cp - 0x10000;
    unit(out, static_cast<std::uint16_t>(0xD800 + (v >> 10)));
    unit(out, static_cast<std::uint16_t>(0xDC00 + (v & 0x3FF)));
}

}  // namespace

std::string_view rtfheader() {
    return kHeader;
}
std::string_view rtffooter() {
    return kFooter;
}

std::string rtfbody(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        if (c == '\r' || c == '\n') {
            pos += (c == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ? 2 : 1;
            out += kParagraphEnd;
        } else if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += c;
            ++pos;
        } else if (c == '\t') {
            out += "\\tab ";
            ++pos;
        } else if (c == '\f') {
            out += "\\page ";
            ++pos;
        } else if (c >= 0x20 && c < 0x7F) {
            out += c;
            ++pos;
        } else {
            codepoint(out, nextcodepoint(text, pos));
        }
    }
    return out;
}

std::string rtfdocument(std::string_view utf8text) {
    std::string doc(kHeader);
    doc += rtfbody(utf8text);
    doc += kFooter;
    return doc;
}

}  // namespace orrinth
