#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orrinth {

// One top-level key of a note's YAML front matter with all its lines: a
// block list or a folded value below it, and comments, stay with their key.
// Lines before the first key have an empty key.
struct FrontEntry {
    std::string_view key;
    std::string_view text;  // its lines, each with its line end
};

// The entries of `front`, the lines between the "---" lines, in order.
std::vector<FrontEntry> frontentries(std::string_view front);

// Whether `key` is one of `entries`' keys.
bool haskey(const std::vector<FrontEntry>& entries, std::string_view key);

// The front matter of a re-written note: Orrinth's entries `made` in their
// order, each followed by the game master's entries that followed the same
// key in `old`; the game master's entries before Orrinth's first stay first.
// An entry of `old` whose key `made` has is Orrinth's and is replaced.
std::string mergefront(const std::vector<FrontEntry>& old, const std::vector<FrontEntry>& made);

// The words of an entry's value, whichever way YAML lists or quotes them:
// `flags: ["core"]` and `flags:\n  - core` both give {"core"}.
std::vector<std::string> entrywords(const FrontEntry& entry);

}  // namespace orrinth
