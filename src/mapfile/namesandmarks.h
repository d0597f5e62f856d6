#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "region/regionmap.h"

namespace orrinth {

// The members a kept map file and a map's JSON Lines header share: the
// "sectorname", the "subsectornames" by letter and the "marks" on hexes, each
// only when there is one (a map without names or marks keeps its bytes).
void appendnamesandmarks(std::string& out, const RegionMap& map);

// Those members of `object` into `map`, whose request is read; why they
// cannot be, in one line, or empty.
std::string readnamesandmarks(const nlohmann::json& object, RegionMap& map);

}  // namespace orrinth
