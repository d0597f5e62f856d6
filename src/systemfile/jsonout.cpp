#include "systemfile/jsonout.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

#include <nlohmann/json.hpp>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orrinth {

namespace {

constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kHighs = 0x8080808080808080ULL;

std::uint64_t zerobytes(std::uint64_t v) {
    return (v - kOnes) & ~v & kHighs;
}

// The high bit of each of eight bytes that needs more than copying: a control
// character, a quote, a backslash or a byte of a multi-byte sequence. A borrow
// may flag a byte above a flagged one, never below it.
std::uint64_t specialbytes(std::uint64_t w) {
    const std::uint64_t control = (w - 0x20 * kOnes) & ~w;
    return (control | w | zerobytes(w ^ ('"' * kOnes)) | zerobytes(w ^ ('\\' * kOnes))) & kHighs;
}

// Bytes that are copied as they are: printable ASCII but the quote and the backslash.
constexpr auto kPlain = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return plain;
}();

bool plain(unsigned char c) {
    return kPlain[c];
}

bool between(unsigned char c, unsigned lo, unsigned hi) {
    return c >= lo && c <= hi;
}

// The length of the well-formed UTF-8 sequence at s (lead byte >= 0x80), 0
// when it is not one: the same sequences nlohmann's decoder accepts.
std::size_t sequencelength(const char* s, const char* end) {
    const auto at = [&](std::ptrdiff_t k) {
        return k < end - s ? static_cast<unsigned char>(s[k]) : 0U;
    };
    const unsigned char lead = at(0);
    const auto tail = [&](std::ptrdiff_t k) { return between(at(k), 0x80, 0xBF); };
    if (between(lead, 0xC2, 0xDF)) return tail(1) ? 2 : 0;
    if (between(lead, 0xE0, 0xEF)) {
        const unsigned lo = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned hi = lead == 0xED ? 0x9F : 0xBF;
        return between(at(1), lo, hi) && tail(2) ? 3 : 0;
    }
    if (between(lead, 0xF0, 0xF4)) {
        const unsigned lo = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned hi = lead == 0xF4 ? 0x8F : 0xBF;
        return between(at(1), lo, hi) && tail(2) && tail(3) ? 4 : 0;
    }
    return 0;
}

char* escape(char* p, unsigned char c) {
    static constexpr char kHex[] = "0123456789abcdef";
    char short_ = 0;
    switch (c) {
        case '\b':
            short_ = 'b';
            break;
        case '\t':
            short_ = 't';
            break;
        case '\n':
            short_ = 'n';
            break;
        case '\f':
            short_ = 'f';
            break;
        case '\r':
            short_ = 'r';
            break;
        case '"':
            short_ = '"';
            break;
        case '\\':
            short_ = '\\';
            break;
        default:
            break;
    }
    *p++ = '\\';
    if (short_ != 0) {
        *p++ = short_;
        return p;
    }
    const char u[5] = {'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
    std::memcpy(p, u, sizeof u);
    return p + sizeof u;
}

// The escaped body of a text written at p, which has room for 6 bytes per byte
// of the text; nullptr at the first malformed UTF-8 sequence. Eight bytes are
// copied at a time until one needs more than copying.
// How many leading bytes of s[0..16) need no more than copying.
#if defined(__SSE2__)
std::size_t plainrun16(const char* s) {
    const unsigned mask = jsonbytes::specialmask16(s);
    return mask == 0 ? 16 : static_cast<std::size_t>(std::countr_zero(mask));
}
#endif

// How many leading bytes of s[0..8) need no more than copying (0..8).
std::size_t plainrun8(const char* s) {
    std::uint64_t w = 0;
    std::memcpy(&w, s, 8);
    const std::uint64_t special = specialbytes(w);
    if (special == 0) return 8;
    if constexpr (std::endian::native == std::endian::little) {
        // The lowest flagged byte is a real one: borrows only move upwards.
        return static_cast<std::size_t>(std::countr_zero(special)) / 8;
    }
    return 0;
}

// The escaped body of a text written at p, which has room for 6 bytes per byte
// of the text; nullptr at the first malformed UTF-8 sequence. Runs of bytes
// that need only copying are found and copied many at a time.
char* escaped(char* p, std::string_view text) {
    const char* s = text.data();
    const char* const end = s + text.size();
    while (s < end) {
#if defined(__SSE2__)
        if (end - s >= 32) {
            // A readout line is about 30 bytes: one look at 32 finds its break.
            const std::uint32_t special =
                jsonbytes::specialmask16(s) | (jsonbytes::specialmask16(s + 16) << 16);
            std::memcpy(p, s, 32);
            if (special == 0) {
                s += 32;
                p += 32;
                continue;
            }
            const auto k = static_cast<std::size_t>(std::countr_zero(special));
            s += k;
            p += k;
            // A piece of a long text may end between the CR and the LF.
            if (s[0] == '\r' && end - s >= 2 && s[1] == '\n') {
                std::memcpy(p, "\\r\\n", 4);
                p += 4;
                s += 2;
                continue;
            }
        } else if (end - s >= 16) {
            const std::size_t k = plainrun16(s);
            std::memcpy(p, s, 16);
            s += k;
            p += k;
            if (k == 16) continue;
            // The readout's line breaks, the commonest stop.
            if (s[0] == '\r' && end - s >= 2 && s[1] == '\n') {
                std::memcpy(p, "\\r\\n", 4);
                p += 4;
                s += 2;
                continue;
            }
        } else
#endif
            if (end - s >= 8) {
            const std::size_t k = plainrun8(s);
            std::memcpy(p, s, 8);
            s += k;
            p += k;
            if (k == 8) continue;
        }
        const auto c = static_cast<unsigned char>(*s);
        if (c == '\r' && end - s >= 2 && s[1] == '\n') {
            std::memcpy(p, "\\r\\n", 4);
            p += 4;
            s += 2;
        } else if (plain(c)) {
            *p++ = *s++;
        } else if (c < 0x80) {
            p = escape(p, c);
            ++s;
        } else {
            const std::size_t n = sequencelength(s, end);
            if (n == 0) return nullptr;
            std::memcpy(p, s, n);
            p += n;
            s += n;
        }
    }
    return p;
}

}  // namespace

// Integral doubles below 10^15 print as their digits and ".0" whatever digit
// search nlohmann runs: the tests compare both over every such form in use.
char* writejsonnumber(char* p, double value) {
    if (!std::isfinite(value)) {
        std::memcpy(p, "null", 4);
        return p + 4;
    }
    if (std::fabs(value) < 1e15 && value != 0 && value == std::trunc(value)) {
        p = std::to_chars(p, p + 24, static_cast<std::int64_t>(value)).ptr;
        *p++ = '.';
        *p++ = '0';
        return p;
    }
    return nlohmann::detail::to_chars(p, p + kJsonNumberRoom, value);
}

void appendjsonstring(std::string& out, std::string_view text) {
    const std::size_t start = out.size();
    out.resize(start + 6 * text.size() + 2);
    char* p = out.data() + start;
    *p++ = '"';
    if (char* end = escaped(p, text)) {
        *end++ = '"';
        out.resize(static_cast<std::size_t>(end - out.data()));
        return;
    }
    // Malformed UTF-8 (a user's name): nlohmann decides where each U+FFFD goes.
    out.resize(start);
    out += nlohmann::json(std::string(text))
               .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void appendjsonnumber(std::string& out, double value) {
    char buf[kJsonNumberRoom];
    out.append(buf, static_cast<std::size_t>(writejsonnumber(buf, value) - buf));
}

void JsonNumberCache::fill(Entry& e, double value, std::uint64_t bits) {
    char* const end = writejsonnumber(e.text, value);
    e.size = static_cast<std::uint8_t>(end - e.text);
    e.bits = bits;
}

void JsonOut::flush() {
    out_.append(buf_.data(), pos_);
    pos_ = 0;
}

void JsonOut::put(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t n = std::min(bytes.size(), kBuffer);
        std::memcpy(room(n), bytes.data(), n);
        pos_ += n;
        bytes.remove_prefix(n);
    }
}

// Long texts go in pieces that end on a character boundary; malformed UTF-8
// anywhere sends the whole string to nlohmann's writer instead.
void JsonOut::string(std::string_view text) {
    const std::string_view whole = text;
    separate();
    // Most strings of a system are short names from the tables ("Nitrogen",
    // "Dead", "None"): one test and one copy each.
    if (char block[16]; jsonbytes::plainshort(text, block)) {
        char* const p = room(18);
        p[0] = '"';
        std::memcpy(p + 1, block, 16);
        p[text.size() + 1] = '"';
        pos_ += text.size() + 2;
        return;
    }
    if (char mid[32]; jsonbytes::plainmid(text, mid)) {
        char* const p = room(34);
        p[0] = '"';
        std::memcpy(p + 1, mid, 32);
        p[text.size() + 1] = '"';
        pos_ += text.size() + 2;
        return;
    }
    constexpr std::size_t kShort = 64;
    if (text.size() <= kShort) {
        char* const begin = room(6 * kShort + 2);
        char* p = begin;
        *p++ = '"';
        if (char* end = escaped(p, text)) {
            *end++ = '"';
            pos_ += static_cast<std::size_t>(end - begin);
            return;
        }
        std::string fallback;
        appendjsonstring(fallback, text);
        put(fallback);
        return;
    }
    const std::size_t mark = written();
    *room(1) = '"';
    ++pos_;
    constexpr std::size_t kPiece = (kBuffer - 8) / 6;
    while (!text.empty()) {
        std::size_t n = std::min(text.size(), kPiece);
        while (n < text.size() && n > kPiece - 4 &&
               (static_cast<unsigned char>(text[n]) & 0xC0U) == 0x80U)
            --n;
        char* const begin = room(6 * n + 2);
        char* const end = escaped(begin, text.substr(0, n));
        if (end == nullptr) {
            if (mark >= out_.size()) {
                pos_ = mark - out_.size();
            } else {
                out_.resize(mark);
                pos_ = 0;
            }
            std::string fallback;
            appendjsonstring(fallback, whole);
            put(fallback);
            return;
        }
        pos_ += static_cast<std::size_t>(end - begin);
        text.remove_prefix(n);
    }
    *room(1) = '"';
    ++pos_;
}

void JsonOut::repeat(std::size_t from, std::size_t size) {
    separate();
    flush();
    // Through the buffer, in short copies; the room reserved first keeps the
    // bytes copied from where they are.
    out_.reserve(out_.size() + size + kBuffer);
    put(std::string_view(out_.data() + from, size));
}

void JsonOut::unsignedinteger(std::uint64_t value) {
    separate();
    char* const begin = room(24);
    pos_ += static_cast<std::size_t>(std::to_chars(begin, begin + 24, value).ptr - begin);
}

}  // namespace orrinth
