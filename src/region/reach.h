#pragma once

#include <string_view>
#include <vector>

#include "region/hexgrid.h"
#include "region/regionmap.h"

namespace orrinth {

// The map's scale, as its legend and each note say it.
inline constexpr std::string_view kMapScale = "1 hex = 1 parsec (3.26 light years)";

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
