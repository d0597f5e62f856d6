#pragma once

#include <array>
#include <string_view>

namespace orrinth {

// One separate system of a geometry: its stars (1 = A .. 4 = D), first star first.
struct StarGroup {
    int count = 0;
    std::array<int, 4> members{};
};

// A geometry code 1..23: its star count and separate systems, in the order
// the results window numbers them.
struct GeometryInfo {
    int numstars = 0;
    int numsystems = 0;
    std::array<StarGroup, 4> groups{};
};

// Valid for codes 1..23; anything else gives an empty geometry (no stars, no groups).
const GeometryInfo& geometryinfo(int geometry);

// Whether stars a and b (1..4) share a separate system under this geometry.
bool sharegroup(int geometry, int a, int b);

}  // namespace orrinth
