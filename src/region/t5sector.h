#pragma once

#include <string>
#include <string_view>

#include "region/regionmap.h"
#include "region/t5world.h"

namespace orrinth {

// The T5 tab-delimited sector format: a header row naming the columns, then a
// row per occupied hex, fields between tabs, lines ending in LF. The columns
// are the Second Survey's, in its order, then SS, the subsector letter.
std::string t5header();

// The row of `hex`, whose main world is `world`, appended to `out`.
void appendt5row(std::string& out, const HexSummary& hex, const T5World& world, TravelZone zone);

// A name as one field: the format has no escapes, so a tab or a line break in
// it becomes a space.
std::string t5field(std::string_view name);

// The map site's XML sector metadata: the sector's name ("Sector of seed N"
// when it has none) and the names given to subsectors.
std::string t5metadata(const RegionMap& map);

}  // namespace orrinth
