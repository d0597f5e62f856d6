#pragma once

#include <array>
#include <string_view>

#include "stars/starsystem.h"

namespace orrinth {

// The star-system geometry, in one place: the groups of every arrangement, the
// pairs of stars and which separation each pair has. The stellar generator, the
// system-type summary, the orbital zones, the readout, the JSON and the tests
// all read it from here.

// One separate system of a geometry: its stars (1 = A .. 4 = D), first star first.
struct StarGroup {
    int count = 0;
    std::array<int, 4> members{};
};

// A geometry code 1..23: its star count and separate systems, in the order the
// results window numbers them, and the order the system-type window lists them.
struct GeometryInfo {
    int numstars = 0;
    int numsystems = 0;
    std::array<StarGroup, 4> groups{};
    std::array<int, 4> summaryorder{};  // indices into groups, numsystems of them
};

// Valid for codes 1..23; anything else gives an empty geometry (no stars, no groups).
const GeometryInfo& geometryinfo(int geometry);

// Whether stars a and b (1..4) share a separate system under this geometry.
bool sharegroup(int geometry, int a, int b);

struct PairInfo {
    StarPair pair;
    std::string_view key;  // also the JSON key of its separation
    int a;                 // its stars, a < b
    int b;
};

// clang-format off
// The pairs in the order their separations are rolled.
inline constexpr std::array<PairInfo, kPairCount> kStarPairs = {{
    //  pair           key   a  b
    {StarPair::AB,    "AB",  1, 2},
    {StarPair::BC,    "BC",  2, 3},
    {StarPair::AC,    "AC",  1, 3},
    {StarPair::AD,    "AD",  1, 4},
    {StarPair::BD,    "BD",  2, 4},
    {StarPair::CD,    "CD",  3, 4},
}};
// clang-format on

// A pair exists, and has a separation, once the system has its second star.
constexpr bool pairexists(const PairInfo& pair, int numstars) {
    return pair.b <= numstars;
}

// The pair of two different stars 1..4, in either order.
StarPair pairof(int a, int b);

}  // namespace orrinth
