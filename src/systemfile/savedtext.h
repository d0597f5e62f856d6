#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "systemfile/boundedjson.h"

namespace orrinth {

// What one text of a saved system (a box, a label, a name) may hold; the reader
// refuses a file with a text past it. Far beyond any readout (the longest a
// generation makes is about 40 KB in 1,400 lines, a line with a name of
// kMaxNameChars about 4 KB). The windows lay out a text at a cost that grows
// with its lines and, past a few thousand characters, with the square of a
// line's length: within these every file opens in well under a second.
inline constexpr TextBounds kSavedText{std::size_t{1} << 20, 20'000, std::size_t{8} << 10};

// Why a saved system holding `text`, as it is written (lines broken with CRLF,
// the CR counting to its line), would not open again, in words for a person:
// "holds a line of 12,345 characters; a saved system keeps at most 8 KB (8,192
// bytes) on one line". None when it fits.
std::optional<std::string> savedtextproblem(std::string_view text);

}  // namespace orrinth
