// Distances on the map's grid: one jump to each hex sharing an edge, whichever
// column is the lower one and whichever subsector each hex lies in.
#include "region/reach.h"

#include <gtest/gtest.h>

#include <cmath>

#include "region/mapgrid.h"
#include "region/maplayout.h"

namespace orrinth {
namespace {

struct Apart {
    Hex a, b;
    int parsecs;
};

// clang-format off
const Apart kApart[] = {
    {{ 1,  1}, { 1,  1},  0},
    {{ 1,  1}, { 2,  1},  1},  // an even column sits half a hex lower
    {{ 1,  1}, { 2,  2},  2},
    {{ 2,  1}, { 1,  2},  1},
    {{ 2,  1}, { 3,  2},  1},
    {{ 3,  2}, { 2,  1},  1},
    {{ 3,  2}, { 2,  3},  2},
    {{ 3,  2}, { 4,  3},  2},
    {{ 1,  1}, { 1, 10},  9},  // down a column
    {{ 1,  1}, { 8, 10}, 13},  // a subsector's corners
    {{ 1, 10}, { 8,  1}, 12},
    {{ 1,  1}, {32, 40}, 55},  // a sector's corners
    {{ 1, 40}, {32,  1}, 54},
    {{ 8, 10}, { 9, 10},  1},  // subsector A to B
    {{ 8, 10}, { 9, 11},  1},  // A to F, across the corner
    {{ 8, 10}, { 8, 11},  1},  // A to E
    {{ 8, 10}, { 9, 12},  2},
    {{ 9,  1}, { 8,  1},  1},  // B to A from the higher column
    {{ 9,  1}, { 8,  2},  2},
    {{16, 20}, {17, 21},  1},  // F to K
    {{17, 21}, {16, 20},  1},
};
// clang-format on

TEST(Reach, HexDistanceCountsJumpsBetweenHexesBothWays) {
    for (const Apart& row : kApart) {
        EXPECT_EQ(hexdistance(row.a, row.b), row.parsecs)
            << hexcode(row.a) << " to " << hexcode(row.b);
        EXPECT_EQ(hexdistance(row.b, row.a), row.parsecs)
            << hexcode(row.b) << " to " << hexcode(row.a);
    }
}

// One parsec is exactly the hexes whose outlines touch in the picture, so the
// distance agrees with the grid the map draws.
TEST(Reach, OneParsecIsEveryHexSharingAnEdgeInThePicture) {
    const double across = std::sqrt(3.0) * maplayout::kRadius;
    for (int c1 = 1; c1 <= 10; ++c1)
        for (int r1 = 1; r1 <= 11; ++r1)
            for (int c2 = 1; c2 <= 10; ++c2)
                for (int r2 = 1; r2 <= 11; ++r2) {
                    const Point p = hexcentre({c1, r1}, {});
                    const Point q = hexcentre({c2, r2}, {});
                    const bool touching =
                        std::abs(std::hypot(p.x - q.x, p.y - q.y) - across) < 1e-6;
                    EXPECT_EQ(hexdistance({c1, r1}, {c2, r2}) == 1, touching)
                        << hexcode({c1, r1}) << " to " << hexcode({c2, r2});
                }
}

TEST(Reach, NeighboursAreNearestFirstThenInHexOrderLeavingOutTheHexItself) {
    RegionMap map;
    for (const Hex hex : {Hex{1, 1}, Hex{2, 1}, Hex{2, 2}, Hex{3, 1}, Hex{3, 2}, Hex{5, 2}}) {
        map.hexes.emplace_back().site = {hex, 1, hexcode(hex)};
    }
    std::vector<std::pair<std::string, int>> within;
    for (const Neighbour& n : neighbours(map, {2, 1}, 2))
        within.emplace_back(n.hex->site.name, n.parsecs);
    const std::vector<std::pair<std::string, int>> expected = {
        {"0101", 1}, {"0202", 1}, {"0301", 1}, {"0302", 1}};
    EXPECT_EQ(within, expected);
    EXPECT_EQ(neighbours(map, {5, 2}, 1).size(), 0U);
    EXPECT_EQ(neighbours(map, {5, 2}, 2).size(), 2U);  // 0301 and 0302
}

}  // namespace
}  // namespace orrinth
