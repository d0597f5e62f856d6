#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "region/hexgrid.h"
#include "region/hexseeds.h"
#include "region/hexsummary.h"

namespace orrinth {

// The name column of a listing: as wide as the longest name among the hexes.
std::size_t namewidth(const std::vector<HexSummary>& hexes);

// One hex as a line of the map's text listing, CR LF at its end: the hex (and
// its subsector on a sector map), the name, the stars with the primary's type,
// the planet count and the best world, in columns:
// "0101  Kalora  2 stars  G5 V dwarf        7 planets  Kalora A 3 (M): 14 C, ..."
void appendlistingline(std::string& out, const HexSummary& hex, MapSize size,
                       std::size_t namewidth);

}  // namespace orrinth
