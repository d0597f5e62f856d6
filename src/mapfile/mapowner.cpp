#include "mapfile/mapowner.h"

#include <array>

#include "files/folderread.h"
#include "mapfile/frontentries.h"
#include "mapfile/noteparts.h"
#include "region/mapindex.h"
#include "region/systemnote.h"

namespace orrinth {

namespace {

// The index's keys that say which map it is; its count of systems is left
// out, as the game master's emptied and placed hexes change it.
constexpr std::array<std::string_view, 5> kMapKeys = {"audience", "map", "seed", "density",
                                                      "flags"};

// Only the players' index names its audience: one without is the game master's.
std::vector<std::string> wordsof(const FrontEntry* entry, std::string_view key) {
    if (entry != nullptr) return entrywords(*entry);
    if (key == "audience") return {"gm"};
    return {};
}

const FrontEntry* entryof(const std::vector<FrontEntry>& entries, std::string_view key) {
    for (const FrontEntry& entry : entries)
        if (entry.key == key) return &entry;
    return nullptr;
}

std::string shown(const std::vector<std::string>& words) {
    if (words.empty()) return "none";
    std::string out;
    for (const std::string& word : words) out += (out.empty() ? "" : " ") + word;
    return out;
}

}  // namespace

std::string othermap(std::string_view old, std::string_view made) {
    const std::vector<FrontEntry> was = frontentries(noteparts(old).front);
    const std::vector<FrontEntry> now = frontentries(noteparts(made).front);
    for (const std::string_view key : kMapKeys) {
        const FrontEntry* a = entryof(was, key);
        const FrontEntry* b = entryof(now, key);
        if ((a == nullptr || b == nullptr) && key != "audience") continue;
        const std::vector<std::string> wordsa = wordsof(a, key), wordsb = wordsof(b, key);
        if (wordsa != wordsb)
            return std::string(key) + " " + shown(wordsa) + ", not " + shown(wordsb);
    }
    return {};
}

std::string othermapnotes(const OutputFolder& folder, const RegionMap& map) {
    const FolderRead index = readinfolder(folder, kIndexNote);
    if (!index.bytes) return {};
    std::string made;
    appendmapindex(made, map);
    return othermap(*index.bytes, made);
}

}  // namespace orrinth
