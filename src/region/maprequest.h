#pragma once

#include <cstdint>

#include "planets/regionflags.h"
#include "region/density.h"
#include "region/hexgrid.h"

namespace orrinth {

// A map as it was asked for: orrinth-gen --map, --seed, --density and the
// boxes ticked for every hex.
struct MapRequest {
    MapSize size = MapSize::subsector;
    std::uint64_t seed = 0;
    Density density = Density::standard;
    RegionFlags flags;
};

}  // namespace orrinth
