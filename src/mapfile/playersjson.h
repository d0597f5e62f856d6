#pragma once

#include <cstddef>
#include <string>

#include "flow/generation.h"
#include "region/regionmap.h"
#include "systemfile/jsonout.h"

namespace orrinth {

// The players' map as JSON Lines. The header is the map's own, marked
// "audience":"players", without the map's seed or any note; a visited hex's
// line is its whole system without its seed; an unvisited hex's holds its
// place, name and primary star alone:
// {"hex":"0101","starname":"Kalora","visited":false,"primary":{"desc":"...","colour":"Red"}}
void appendplayersheader(std::string& out, const RegionMap& map);
void appendplayershex(std::string& out, const RegionMap& map, std::size_t i, const Generation& g,
                      JsonNumberCache* numbers);

}  // namespace orrinth
