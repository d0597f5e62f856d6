#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "region/maprequest.h"
#include "region/regionmap.h"

namespace orrinth {

// The version of a map's JSON: its header line and the hex lines after it.
inline constexpr int kMapFormat = 1;

// The first line of a map's JSON Lines, with its line end:
// {"mapformat":1,"map":"subsector","columns":8,"rows":10,"seed":42,
//  "density":"standard","chance":0.5,"coreregion":false,...,"systems":41}
void appendmapheader(std::string& out, const MapRequest& map, std::size_t systems);
// The same of a kept map, its names and marks after "systems" when it has any:
// ...,"systems":41,"sectorname":"The Reach","subsectornames":{"A":"Kalora"},
// "marks":[{"hex":"0304","note":"Pirates.","zone":"amber","visited":true}]}
void appendmapheader(std::string& out, const RegionMap& map);

}  // namespace orrinth
