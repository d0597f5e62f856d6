#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "region/hexgrid.h"
#include "region/hexseeds.h"
#include "region/hexsummary.h"
#include "region/regionmap.h"

namespace orrinth {

// The name column of a listing: as wide as the longest name among the hexes.
std::size_t namewidth(const std::vector<HexSummary>& hexes);

// One hex as a line of the map's text listing, CR LF at its end: the hex (and
// its subsector on a sector map), the name, the stars with the primary's type,
// the planet count and the best world, in columns:
// "0101  Kalora  2 stars  G5 V dwarf        7 planets  Kalora A 3 (M): 14 C, ..."
void appendlistingline(std::string& out, const HexSummary& hex, MapSize size,
                       std::size_t namewidth);

// The columns of a map's listing: the names' width, and a column of travel
// zones when any occupied hex lies in one.
struct ListingColumns {
    std::size_t names = 0;
    bool zones = false;
};
ListingColumns listingcolumns(const RegionMap& map);

// A named map's listing opens with its title and each named subsector, then
// an empty line; an unnamed map's has no heading.
void appendlistinghead(std::string& out, const RegionMap& map);

// One occupied hex of `map` as a line of its listing, as its audience may see
// it: an unvisited hex on the players' map shows its primary star alone.
// With a reach, a second line lists the systems within that many parsecs:
// "      within 2 parsecs: 0102 Kalora (1), 0203 Vess (2)".
void appendlistingline(std::string& out, const RegionMap& map, const HexSummary& hex,
                       const ListingColumns& columns);

}  // namespace orrinth
