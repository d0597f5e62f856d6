#include "systemfile/jsonout.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include <nlohmann/json.hpp>

namespace orrinth {

namespace {

constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kHighs = 0x8080808080808080ULL;

std::uint64_t zerobytes(std::uint64_t v) {
    return (v - kOnes) & ~v & kHighs;
}

// Whether any of eight bytes needs more than copying: a control character, a
// quote, a backslash or a byte of a multi-byte sequence.
bool anyspecial(std::uint64_t w) {
    const std::uint64_t control = (w - 0x20 * kOnes) & ~w;
    return ((control | w | zerobytes(w ^ ('"' * kOnes)) | zerobytes(w ^ ('\\' * kOnes))) &
            kHighs) != 0;
}

bool plain(unsigned char c) {
    return c >= 0x20 && c < 0x80 && c != '"' && c != '\\';
}

bool between(unsigned char c, unsigned lo, unsigned hi) {
    return c >= lo && c <= hi;
}

// The length of the well-formed UTF-8 sequence at text[i] (lead byte >= 0x80),
// 0 when it is not one: the same sequences nlohmann's decoder accepts.
std::size_t sequencelength(std::string_view text, std::size_t i) {
    const auto at = [&](std::size_t k) {
        return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0U;
    };
    const unsigned char lead = at(0);
    const auto tail = [&](std::size_t k) { return between(at(k), 0x80, 0xBF); };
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

void appendescape(std::string& out, unsigned char c) {
    static constexpr char kHex[] = "0123456789abcdef";
    switch (c) {
        case '\b':
            out.append("\\b", 2);
            return;
        case '\t':
            out.append("\\t", 2);
            return;
        case '\n':
            out.append("\\n", 2);
            return;
        case '\f':
            out.append("\\f", 2);
            return;
        case '\r':
            out.append("\\r", 2);
            return;
        case '"':
            out.append("\\\"", 2);
            return;
        case '\\':
            out.append("\\\\", 2);
            return;
        default: {
            const char u[6] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
            out.append(u, sizeof u);
        }
    }
}

// The escaped body of a valid UTF-8 text; false at the first malformed sequence.
bool appendescaped(std::string& out, std::string_view text) {
    const char* const data = text.data();
    const std::size_t size = text.size();
    std::size_t run = 0;  // start of the bytes still to copy
    std::size_t i = 0;
    while (i < size) {
        if (i + 8 <= size) {
            std::uint64_t w = 0;
            std::memcpy(&w, data + i, 8);
            if (!anyspecial(w)) {
                i += 8;
                continue;
            }
        }
        const auto c = static_cast<unsigned char>(data[i]);
        if (plain(c)) {
            ++i;
            continue;
        }
        out.append(data + run, i - run);
        if (c < 0x80) {
            appendescape(out, c);
            ++i;
        } else {
            const std::size_t n = sequencelength(text, i);
            if (n == 0) return false;
            out.append(data + i, n);
            i += n;
        }
        run = i;
    }
    out.append(data + run, size - run);
    return true;
}

}  // namespace

void appendjsonstring(std::string& out, std::string_view text) {
    const std::size_t start = out.size();
    out.push_back('"');
    if (appendescaped(out, text)) {
        out.push_back('"');
        return;
    }
    // Malformed UTF-8 (a user's name): nlohmann decides where each U+FFFD goes.
    out.resize(start);
    out += nlohmann::json(std::string(text))
               .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void appendjsonnumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out.append("null", 4);
        return;
    }
    char buf[64];
    const char* const end = nlohmann::detail::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, static_cast<std::size_t>(end - buf));
}

void JsonOut::separate() {
    if (afterkey_) {
        afterkey_ = false;
        return;
    }
    if (started_[depth_]) out_.push_back(',');
    started_[depth_] = true;
}

void JsonOut::open(char bracket) {
    separate();
    out_.push_back(bracket);
    ++depth_;
    started_[depth_] = false;
}

void JsonOut::close(char bracket) {
    --depth_;
    out_.push_back(bracket);
}

void JsonOut::key(std::string_view name) {
    separate();
    out_.push_back('"');
    out_.append(name);
    out_.append("\":", 2);
    afterkey_ = true;
}

void JsonOut::string(std::string_view text) {
    separate();
    appendjsonstring(out_, text);
}

void JsonOut::number(double value) {
    separate();
    appendjsonnumber(out_, value);
}

void JsonOut::integer(std::int64_t value) {
    separate();
    char buf[24];
    const auto result = std::to_chars(buf, buf + sizeof buf, value);
    out_.append(buf, static_cast<std::size_t>(result.ptr - buf));
}

void JsonOut::unsignedinteger(std::uint64_t value) {
    separate();
    char buf[24];
    const auto result = std::to_chars(buf, buf + sizeof buf, value);
    out_.append(buf, static_cast<std::size_t>(result.ptr - buf));
}

void JsonOut::boolean(bool value) {
    separate();
    if (value) {
        out_.append("true", 4);
    } else {
        out_.append("false", 5);
    }
}

}  // namespace orrinth
