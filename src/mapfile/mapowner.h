#pragma once

#include <string>
#include <string_view>

#include "files/outputfolder.h"
#include "region/regionmap.h"

namespace orrinth {

// How the index note `old` belongs to another map than the index `made`: the
// first of audience (players or gm), map, seed, density and flags that both
// name and that differs, as "seed 7, not 8"; empty when none does.
std::string othermap(std::string_view old, std::string_view made);

// As othermap() for the folder's index.md and `map`'s, or empty when the
// folder has none: a folder holds one map's notes, never two mixed.
std::string othermapnotes(const OutputFolder& folder, const RegionMap& map);

}  // namespace orrinth
