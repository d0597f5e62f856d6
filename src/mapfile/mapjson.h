#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "region/maprequest.h"

namespace orrinth {

// The version of a map's JSON: its header line and the hex lines after it.
inline constexpr int kMapFormat = 1;

// The first line of a map's JSON Lines, with its line end:
// {"mapformat":1,"map":"subsector","columns":8,"rows":10,"seed":42,
//  "density":"standard","chance":0.5,"coreregion":false,...,"systems":41}
void appendmapheader(std::string& out, const MapRequest& map, std::size_t systems);

}  // namespace orrinth
