#pragma once

#include <string>

#include "region/regionmap.h"

namespace orrinth {

// The index note of a map's folder: YAML front matter (map, seed, density,
// flags, systems, picture, tags), the map picture (kMapPicture), the command that makes
// the map again, and a table of the occupied hexes in the order of their
// numbers, each star's name linking its note; a sector has a table per
// subsector, A to P, leaving out those without systems.
void appendmapindex(std::string& out, const RegionMap& map);

}  // namespace orrinth
