#pragma once

#include <vector>

#include "region/hexgrid.h"
#include "region/regionmap.h"

namespace orrinth {

// One hex is one parsec (3.26 light years), as the map's legend says.
inline constexpr double kLightYearsPerParsec = 3.26;

// The jumps between two hexes on the map's grid, each to a hex sharing an
// edge; one jump is one parsec.
int hexdistance(Hex a, Hex b);

// An occupied hex within reach of another, and how far it lies.
struct Neighbour {
    const HexSummary* hex;
    int parsecs;
};

// The occupied hexes of `map` within `parsecs` of `from`, `from` itself left
// out: nearest first, then in the order of their numbers.
std::vector<Neighbour> neighbours(const RegionMap& map, Hex from, int parsecs);

}  // namespace orrinth
