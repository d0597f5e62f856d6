#include "region/reach.h"

#include <algorithm>
#include <cstdlib>

namespace orrinth {

namespace {

// The hex on three axes that sum to zero, where a step to any neighbour
// changes two of them by one; columns from 0, so the lower ones are odd.
struct Cube {
    int x, y, z;
};

Cube cube(Hex hex) {
    const int x = hex.column - 1;
    const int z = hex.row - 1 - (x - (x & 1)) / 2;
    return {x, -x - z, z};
}

}  // namespace

int hexdistance(Hex a, Hex b) {
    const Cube p = cube(a);
    const Cube q = cube(b);
    return std::max({std::abs(p.x - q.x), std::abs(p.y - q.y), std::abs(p.z - q.z)});
}

std::vector<Neighbour> neighbours(const RegionMap& map, Hex from, int parsecs) {
    std::vector<Neighbour> out;
    for (const HexSummary& hex : map.hexes) {
        const int d = hexdistance(from, hex.site.hex);
        if (d > 0 && d <= parsecs) out.push_back({&hex, d});
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const Neighbour& a, const Neighbour& b) { return a.parsecs < b.parsecs; });
    return out;
}

}  // namespace orrinth
