/*
 * Tests the day length, tide and axial tilt rules. masstenths turns a mass into whole tenths, and
 * that is the input daylength takes. With scripted dice, the check that every roll was used pins
 * how many dice each band and each orbit multiplier consumes. Tide tests build a Planet with moons
 * in 1-based slots and check which orbit-band flags scantides sets and which dice tidebonus rolls
 * for them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <vector>

#include "planets/env/daytilt.h"
#include "planets/physical.h"

namespace orrinth {
namespace {

TEST(MassTenths, TruncatesAndNeverOverflows) {
    struct Case {
        long double mass;
        int tenths;
    };
    // Tenths are truncated, not rounded: 0.49 gives 4. Out-of-range values clamp to INT_MAX or
    // INT_MIN, and NaN gives 0.
    const Case cases[] = {{0.49L, 4},
                          {0.5L, 5},
                          {5.1L, 51},
                          {49.99L, 499},
                          {10000.0L, 100000},
                          {10000.1L, 100001},
                          {1e12L, INT_MAX},
                          {1e300L, INT_MAX},
                          {-1e300L, INT_MIN},
                          {std::numeric_limits<long double>::infinity(), INT_MAX},
                          {std::numeric_limits<long double>::quiet_NaN(), 0}};
    for (const Case& c : cases) EXPECT_EQ(masstenths(c.mass), c.tenths) << c.mass;
}

struct DayCase {
    long double mass;
    long double orbdist;
    std::vector<int> rolls;
    long double day;
};

class DayLength : public ::testing::TestWithParam<DayCase> {};

// A failing case shows which band or multiplier took the wrong number of dice.
TEST_P(DayLength, BandMarkerAndOrbitMultipliers) {
    const DayCase& c = GetParam();
    Dice dice = Dice::scripted(c.rolls);
    EXPECT_EQ(daylength(dice, masstenths(c.mass), c.orbdist), c.day);
    EXPECT_EQ(dice.remaining(), 0u);
}

// The 0.3 mass at orbit 0.3 shows the multipliers also apply to the marker: kLockedDay × 4 × 10.
// Mass 1e30 clamps to INT_MAX tenths and still takes 3d6: 1 + 2 + 3 = 6, then × 2 × 10 = 120.
INSTANTIATE_TEST_SUITE_P(
    Bands, DayLength,
    ::testing::Values(
        // Below 0.5: 6d6, 32 or more becomes the marker.
        DayCase{0.3L, 2, {6, 6, 6, 6, 6, 3}, kLockedDay}, DayCase{0.49L, 2, {6, 6, 6, 6, 6, 1}, 31},
        DayCase{0.3L, 0.3L, {6, 6, 6, 6, 6, 3, 4}, kLockedDay * 4 * 10},
        // 0.5 up to 5.1: 5d6, only exactly 30 becomes the marker.
        DayCase{0.5L, 2, {6, 6, 6, 6, 6}, kLockedDay}, DayCase{3, 2, {6, 6, 6, 6, 5}, 29},
        DayCase{5.0L, 2, {6, 6, 6, 6, 1}, 25},
        // 5.1 up to 50: 4d6; 50 and up, beyond 10000.1 too: 3d6.
        DayCase{5.1L, 2, {6, 6, 6, 6}, 24}, DayCase{49.9L, 2, {1, 1, 1, 1}, 4},
        DayCase{50, 2, {6, 6, 6}, 18}, DayCase{10000, 2, {1, 2, 3}, 6},
        DayCase{10000.1L, 2, {1, 2, 3}, 6}, DayCase{1e30L, 0.4L, {1, 2, 3, 2}, 120},
        // Orbit multipliers: 0.5 takes d6 only, 0.4 also x 10.
        DayCase{3, 0.5L, {1, 1, 1, 1, 1, 6}, 30}, DayCase{3, 0.4L, {1, 1, 1, 1, 1, 6}, 300},
        DayCase{3, 0.51L, {1, 1, 1, 1, 1}, 5}));

TEST(Tides, LargeMoonsByOrbitBand) {
    struct Case {
        long double moonmass;
        int orbradii;
        Tides tides;
    };
    // Planet of mass 2: a moon of 0.02 is exactly a hundredth.
    const Case cases[] = {
        {0.02L, 6, {true, true, false, false}},  {0.0199L, 6, {false, false, false, false}},
        {0.02L, 1, {true, true, false, false}},  {0.02L, 7, {true, false, true, false}},
        {0.02L, 18, {true, false, true, false}}, {0.02L, 19, {true, false, false, true}},
        {0.02L, 70, {true, false, false, true}}, {0.02L, 71, {true, false, false, false}},
        {0.02L, 0, {true, false, false, false}}};
    // A planet of mass 2 with one moon in slot 1. bigmoon needs at least a hundredth of the
    // planet's mass. Orbits 1–6 are near, 7–18 mid and 19–70 far; at 0 or 71 only bigmoon is set.
    for (const Case& c : cases) {
        Planet p;
        p.mass = 2;
        p.moons.resize(30);
        p.nummoons = 1;
        p.moons[1].mass = c.moonmass;
        p.moons[1].orbradii = c.orbradii;
        const Tides t = scantides(p);
        EXPECT_EQ(t.bigmoon, c.tides.bigmoon) << c.orbradii;
        EXPECT_EQ(t.nearmoon, c.tides.nearmoon) << c.orbradii;
        EXPECT_EQ(t.midmoon, c.tides.midmoon) << c.orbradii;
        EXPECT_EQ(t.farmoon, c.tides.farmoon) << c.orbradii;
    }
}

TEST(Tides, ScanReadsSlotsUpToNummoonsWhateverTheirPresentFlag) {
    Planet p;
    p.mass = 1;
    p.moons.resize(30);
    p.nummoons = 2;
    const int orbits[] = {0, 3, 10, 40};  // slot 3 lies beyond nummoons
    // Slot 1 is marked not present but still sets nearmoon, and slot 3 at 40 radii lies past
    // nummoons, so farmoon stays false.
    for (int j = 1; j <= 3; ++j) {
        p.moons[static_cast<std::size_t>(j)].present = j != 1;
        p.moons[static_cast<std::size_t>(j)].orbradii = orbits[j];
        p.moons[static_cast<std::size_t>(j)].mass = 0.5L;
    }
    const Tides t = scantides(p);
    EXPECT_TRUE(t.nearmoon);
    EXPECT_TRUE(t.midmoon);
    EXPECT_FALSE(t.farmoon);
    // A default Planet has no moons to scan, so bigmoon is false.
    EXPECT_FALSE(scantides(Planet{}).bigmoon);
}

TEST(Tides, BonusRollsNearThenMidThenFar) {
    Dice dice = Dice::scripted({1, 2, 3, 4, 5, 6});
    // Each set band rolls two dice, near first, then mid, then far: 3 + 7 + 11 = 21.
    EXPECT_EQ(tidebonus(dice, {true, true, true, true}), 1 + 2 + 3 + 4 + 5 + 6);
    EXPECT_EQ(dice.remaining(), 0u);
    Dice mid = Dice::scripted({6, 6});
    EXPECT_EQ(tidebonus(mid, {true, false, true, false}), 12);
    Dice none = Dice::scripted({});
    // bigmoon with no band flag rolls nothing and gives 0.
    EXPECT_EQ(tidebonus(none, {true, false, false, false}), 0);
}

TEST(AxialTilt, EveryRowOfTheTable) {
    struct Case {
        std::vector<int> rolls;
        long double tilt;
    };
    // The first die picks the row. Rows 1–4 take one more die and rows 5–6 take two, so row 5
    // spans 22–32 and row 6 spans 20–120 across these end points.
    const Case cases[] = {{{1, 6}, 6},     {{2, 1}, 1},     {{3, 1}, 11},    {{4, 6}, 16},
                          {{5, 1, 1}, 22}, {{5, 6, 6}, 32}, {{6, 1, 1}, 20}, {{6, 6, 6}, 120}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "tilt " << static_cast<double>(c.tilt));
        Dice dice = Dice::scripted(c.rolls);
        EXPECT_EQ(axialtilt(dice), c.tilt);
        EXPECT_EQ(dice.remaining(), 0u);
    }
}

}  // namespace
}  // namespace orrinth
