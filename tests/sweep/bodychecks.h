#pragma once

// The environment's invariants of one planet or moon, held once for every sweep.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "core/records.h"

namespace orrinth::testing {

// Whole degrees 1..6, 11..16, 22..32, or a multiple of ten from 20 to 120.
inline bool validtilt(long double t) {
    if (std::floor(t) != t) return false;
    return (t >= 1 && t <= 6) || (t >= 11 && t <= 16) || (t >= 22 && t <= 32) ||
           (t >= 20 && t <= 120 && std::fmod(t, 10.0L) == 0);
}

// What the sweeps have seen of the environment, so that they cannot pass on
// bodies that never reach a rule.
struct BodyTally {
    int bodies = 0;
    int longlists = 0;  // thirty gases or more
    int withlife = 0;
};

// Tilt, gas list, pressure, tectonics, terrain, water and life of a present body.
template <typename Body>
void checkbody(const Body& b, bool ismoon, BodyTally& tally, const std::string& where) {
    static const std::set<std::string> kTectonics{"Dead", "Hot spot", "Plastic", "Active",
                                                  "Very active"};
    ++tally.bodies;
    EXPECT_TRUE(validtilt(b.tilt)) << where << " tilt " << static_cast<double>(b.tilt);
    ASSERT_GE(b.numgases, 0) << where;
    ASSERT_GT(b.gases.size(), static_cast<std::size_t>(b.numgases)) << where;
    long double sum = 0;
    for (int n = 1; n <= b.numgases; ++n) {
        const long double share = b.gases[static_cast<std::size_t>(n)].percent;
        EXPECT_GT(share, 0) << where << " gas " << n;
        sum += share;
    }
    EXPECT_LE(sum, 100 + 1e-9L) << where;
    EXPECT_EQ(b.pressure == 0, b.numgases == 0) << where << " class " << b.classno;
    EXPECT_EQ(kTectonics.count(b.tectonic), 1u) << where << " " << b.tectonic;
    EXPECT_GE(b.surftemp, -273) << where;
    EXPECT_NE(b.terrain.kind, TerrainKind::unset) << where;
    if (b.hydro == "No Surface Liquids") {
        EXPECT_EQ(b.life, "None") << where;
    }
    if (b.life != "None") {
        EXPECT_GE(b.surftemp, -20) << where;
        EXPECT_LE(b.surftemp, 50) << where;
    }
    if (ismoon && b.hydro == "100% Water") {
        EXPECT_EQ(b.terrain.kind, TerrainKind::na) << where;
    }
    if (b.numgases >= 30) ++tally.longlists;
    if (b.life != "None") ++tally.withlife;
}

}  // namespace orrinth::testing
