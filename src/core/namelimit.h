#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orrinth {

// The longest star name either program takes, writes or opens, in characters
// (code points). A readout line that names a body holds the whole name, and a
// saved system's lines are bounded at 8 KiB: a name of four-byte characters
// still fits, and no name slows the windows' layout of such a line.
inline constexpr std::size_t kMaxNameChars = 1024;

// The characters of valid UTF-8 text: the bytes that begin one.
inline std::size_t utf8chars(std::string_view text) {
    std::size_t chars = 0;
    for (const char c : text) chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return chars;
}

// Why a name (valid UTF-8) is too long, opening with `subject` ("--name"), or
// none.
inline std::optional<std::string> namelengthproblem(std::string_view name,
                                                    std::string_view subject) {
    const std::size_t chars = utf8chars(name);
    if (chars <= kMaxNameChars) return std::nullopt;
    return std::string(subject) + " is " + std::to_string(chars) +
           " characters long; a star name has at most " + std::to_string(kMaxNameChars);
}

}  // namespace orrinth
