#pragma once

// Reads back the body of the RTF documents Orrinth writes: paragraphs, escaped
// \ { }, \tab, \page and \uN with one fallback character. Enough to check a
// round trip inside the fuzzer, where a real reader would be too slow.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/utf8.h"

namespace orrinth::fuzz {

// The text of a body (what follows the header, up to the closing brace), with
// paragraphs as "\r\n". Returns false on anything the writer never produces.
inline bool readbody(std::string_view body, std::string& text) {
    char16_t high = 0;
    std::size_t i = 0;
    while (i < body.size()) {
        const char c = body[i];
        if (c == '{' || c == '}' || static_cast<unsigned char>(c) >= 0x80) return false;
        if (c == '\r' || c == '\n') return false;  // only after \par
        if (c != '\\') {
            text += c;
            ++i;
            continue;
        }
        const std::string_view rest = body.substr(i + 1);
        if (!rest.empty() && (rest[0] == '\\' || rest[0] == '{' || rest[0] == '}')) {
            text += rest[0];
            i += 2;
        } else if (rest.substr(0, 5) == "par\r\n") {
            text += "\r\n";
            i += 6;
        } else if (rest.substr(0, 4) == "tab ") {
            text += '\t';
            i += 5;
        } else if (rest.substr(0, 5) == "page ") {
            text += '\f';
            i += 6;
        } else if (rest.substr(0, 1) == "u") {
            char* end = nullptr;
            const std::string number(rest.substr(1, 7));
            const long n = std::strtol(number.c_str(), &end, 10);
            const std::size_t digits = static_cast<std::size_t>(end - number.c_str());
            if (digits == 0 || rest.substr(1 + digits, 2) != " ?") return false;
            const auto unit = static_cast<char16_t>(static_cast<std::uint16_t>(n));
            if (unit >= 0xD800 && unit < 0xDC00) {
                high = unit;
            } else if (unit >= 0xDC00 && unit < 0xE000 && high != 0) {
                appendutf8(text, 0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00));
                high = 0;
            } else {
                appendutf8(text, unit);
            }
            i += 1 + 1 + digits + 2;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace orrinth::fuzz
