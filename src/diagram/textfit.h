#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orrinth {

// Any bytes as text an XML document may hold: a byte that does not start valid
// UTF-8 becomes U+FFFD; control characters and the noncharacters U+FFFE/U+FFFF go.
std::string cleantext(std::string_view text);

// The width of clean text in DejaVu Sans, the face the picture names first,
// measured per character by its class: ASCII by the face's own advances, marks
// and joiners that draw on their neighbour as nothing, East Asian wide and
// emoji characters as wide, any other character as a full em. A fallback face
// may draw a character narrower than this, never wider, so measured text stays
// inside its room.
double textwidth(std::string_view clean, double size, bool bold = false);

// The text cut to `room` pixels, ending in an ellipsis when cut. Cuts fall
// between grapheme clusters only.
std::string fittext(std::string_view text, double size, bool bold, double room);

// The text cut in the middle to `room` pixels: its start, an ellipsis and its
// end, so "…A and B" and "…C" stay apart. Cuts fall between grapheme clusters.
std::string fitmiddle(std::string_view text, double size, bool bold, double room);

// The text broken at spaces into lines of at most `room` pixels, never inside a
// word: a word wider than a line is shortened in the middle. Past `maxlines`,
// the last line holds the rest shortened in the middle.
std::vector<std::string> wraptext(std::string_view text, double size, bool bold, double room,
                                  std::size_t maxlines);

}  // namespace orrinth
