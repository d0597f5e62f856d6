#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orrinth {

// Any bytes as text an XML document may hold: a byte that does not start valid
// UTF-8 becomes U+FFFD; control characters and the noncharacters U+FFFE/U+FFFF go.
std::string cleantext(std::string_view text);

// The width of clean text in DejaVu Sans, the face the picture names first. A
// character outside ASCII counts as wide, so a measured text never overflows.
double textwidth(std::string_view clean, double size, bool bold = false);

// The text cut to `room` pixels, ending in an ellipsis when cut.
std::string fittext(std::string_view text, double size, bool bold, double room);

// The text broken at spaces into lines of at most `room` pixels (a word longer
// than a line is broken anywhere); past `maxlines` the last line is cut.
std::vector<std::string> wraptext(std::string_view text, double size, bool bold, double room,
                                  std::size_t maxlines);

}  // namespace orrinth
