#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orrinth {

// A note of a re-run, merged with what its file held.
struct MergedNote {
    std::string bytes;    // what the file is to hold
    bool edited = false;  // the game master edited the generated part, or took out a marker
    bool kept = false;    // so the file stays as it was: write nothing
};

// The note `made` (with its markers, noteparts.h) over the file's old bytes,
// none when there was no file. The game master's words before and after the
// markers stay byte for byte, and so do the keys they added to the front
// matter; Orrinth's text between the markers and its own keys are the new
// ones. An edited note is kept, unless `replaceedited`: then a note with its
// markers keeps the words outside them, one without keeps its added keys only.
MergedNote mergenote(const std::optional<std::string>& old, std::string_view made,
                     bool replaceedited);

}  // namespace orrinth
