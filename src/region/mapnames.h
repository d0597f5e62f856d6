#pragma once

#include <string>

#include "region/hexgrid.h"
#include "region/regionmap.h"

namespace orrinth {

// The map's title: the name the game master gave it (a subsector map's own,
// then its sector's in brackets), else "Sector of seed 7"; the players' map
// names no seed: "Sector".
std::string maptitle(const RegionMap& map);

// Whether the game master named the map or any of its subsectors.
bool named(const MapNames& names);

// A subsector of a sector map: "Subsector C", or "Subsector C: Vess".
std::string subsectortitle(const RegionMap& map, char letter);

// Where a hex lies inside its map, as its note's title line says it:
// "Hex 0210", "Hex 0210 in subsector A", "Hex 0210 in subsector A (Vess)".
std::string hexplace(const RegionMap& map, Hex hex);

}  // namespace orrinth
