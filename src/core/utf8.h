#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orrinth {

inline constexpr char32_t kReplacementChar = 0xFFFD;

// The code point that starts at `pos`, advancing `pos` past it. A byte that does
// not start a well-formed sequence (stray continuation, overlong form, encoded
// surrogate, beyond U+10FFFF, cut short) yields U+FFFD and advances by one.
char32_t nextcodepoint(std::string_view text, std::size_t& pos);

// Appends the UTF-8 form of a code point (at most U+10FFFF).
void appendutf8(std::string& out, char32_t cp);

}  // namespace orrinth
