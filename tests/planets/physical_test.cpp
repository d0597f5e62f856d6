/*
 * Checks how physicaldata turns scripted dice into a planet's mass, gas-giant type, density,
 * diameter and gravity, and how densitynumber adjusts and clamps its 2d6. The rolled helper builds
 * a present planet of one class and zone, runs physicaldata on a fixed roll script, and fails if
 * any scripted roll is left over or the dice reseed. A script is the mass rolls followed by the
 * density rolls, joined with the local operator+. Mass tests end each script with {4, 4} for
 * density, and density tests start it with lowmass, so each test varies only one part.
 */
#include "planets/physical.h"

#include <gtest/gtest.h>

#include <vector>

#include "planets/steps.h"

namespace orrinth {
namespace {

// Joins two roll scripts in order. The left side is taken by value, so the caller's vector stays
// unchanged.
std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The star and region flags default to empty, so only class, zone and rolls shape the result.
Planet rolled(int classno, int zone, const std::vector<int>& rolls, const CurrentStar& cur = {},
              const RegionFlags& flags = {}) {
    Planet planet;
    planet.present = true;
    planet.classno = classno;
    planet.zone = zone;
    Dice dice = Dice::scripted(rolls);
    physicaldata(dice, cur, flags, planet);
    // A rule that reads fewer dice than scripted leaves some behind and fails here.
    EXPECT_EQ(dice.remaining(), 0u) << "class " << classno;
    EXPECT_EQ(dice.reseeds(), 0u);
    return planet;
}

TEST(PhysicalData, MassByClass) {
    struct Case {
        int classno;
        std::vector<int> rolls;
        double mass;
        int jtype;
    };
    const Case cases[] = {
        {kClassD, {1, 1, 1}, 0.0015, 0},
        {kClassD, {6, 6, 6}, 0.009, 0},
        {kClassF, {6, 6, 6}, 0.09, 0},
        {kClassG, {6, 6, 4, 1, 1, 1}, 0.03, 0},  // pick 16: hundredths
        {kClassG, {6, 6, 5, 6, 6, 6}, 1.8, 0},   // pick 17: tenths
        {kClassH, {1, 1}, 1, 0},
        {kClassH, {6, 6}, 6, 0},
        {kClassK, {5, 5, 6, 6}, 1.2, 0},
        {kClassK, {5, 6, 6, 6}, 3, 0},
        {kClassY, {5, 6, 1, 1}, 0.5, 0},
        {kClassL, {5, 5, 1, 1}, 0.7, 0},
        {kClassM, {6, 6, 6, 6}, 3, 0},
        {kClassJ, {2, 3, 6, 6, 6}, 28, 1},
        {kClassJ, {3, 3, 1, 1, 1}, 60, 2},
        {kClassJ, {4, 4, 6, 6, 6}, 360, 2},
        {kClassJ, {4, 5, 1, 1}, 300, 3},
        {kClassJ, {5, 5, 6, 6}, 3300, 3},
        {kClassJ, {5, 6, 5, 5, 6, 6}, 18000, 4},
        {kClassJ, {6, 6, 5, 6, 1}, 9000, 4},
    };
    for (const Case& c : cases) {
        // Zone 2 with a density roll of 8 adds no zone modifier, so the same tail fits every
        // class.
        const Planet p = rolled(c.classno, 2, c.rolls + std::vector<int>{4, 4});
        // The tolerance scales with the mass, so tiny masses like 0.0015 and large ones like 18000
        // are held to the same relative precision.
        EXPECT_NEAR(static_cast<double>(p.mass), c.mass, c.mass * 1e-12) << "class " << c.classno;
        EXPECT_EQ(p.jtype, c.jtype) << "class " << c.classno;
    }
}

// Lowest mass rolls of each class, so a density test only scripts the density.
std::vector<int> lowmass(int classno) {
    switch (classno) {
        case kClassD:
        case kClassF:
            return {1, 1, 1};
        case kClassG:
            return {1, 1, 1, 1, 1, 1};
        case kClassH:
            return {1, 1};
        case kClassJ:
            return {1, 1, 1, 1, 1};
        default:
            return {1, 1, 1, 1};
    }
}

// Each case's first two rolls sum to the density number. For example, K in zone 2 maps both 2 and
// 8 to kDensity066, and 9 to kDensity1.
TEST(PhysicalData, DensityByClassAndNumber) {
    struct Case {
        int classno;
        int zone;
        std::vector<int> rolls;  // the density number's 2d6, then any roll of the K rule
        long double density;
    };
    const Case cases[] = {
        {kClassD, 2, {3, 4}, kDensity066},    {kClassD, 2, {4, 4}, kDensity1},
        {kClassF, 2, {5, 5}, kDensity1},      {kClassH, 2, {5, 6}, kDensity15},
        {kClassG, 2, {3, 4}, kDensity02},     {kClassG, 2, {4, 4}, kDensity05},
        {kClassJ, 2, {3, 3}, kDensity02},     {kClassJ, 2, {3, 4}, kDensity03},
        {kClassK, 2, {1, 4}, kDensity066},    {kClassK, 2, {4, 4}, kDensity066},
        {kClassK, 2, {4, 5}, kDensity1},      {kClassK, 2, {5, 6}, kDensity1},
        {kClassK, 2, {6, 6}, kDensity15},     {kClassK, 3, {2, 2}, kDensity02},
        {kClassK, 2, {2, 2, 1}, kDensity066},  // 4 rolls again: 4 + 1
        {kClassK, 2, {1, 1, 8}, kDensity15},   // 4 + 8
        {kClassK, 2, {1, 1, 5}, kDensity1},    // 4 + 5
        {kClassL, 2, {2, 2}, kDensity05},     {kClassL, 2, {2, 3}, kDensity066},
        {kClassL, 2, {3, 3}, kDensity066},    {kClassL, 2, {3, 4}, kDensity1},
        {kClassM, 2, {5, 6}, kDensity1},      {kClassM, 2, {6, 6}, kDensity15},
        {kClassY, 2, {4, 4}, kDensity1},      {kClassY, 2, {4, 5}, kDensity15},
        {kClassD, 1, {3, 4}, kDensity1},    // zone 1 lifts 7 to 8
        {kClassD, 4, {4, 4}, kDensity066},  // zone 4 lowers 8 to 7
    };
    for (const Case& c : cases) {
        // The minimum mass rolls come first, then the case's own rolls.
        const Planet p = rolled(c.classno, c.zone, lowmass(c.classno) + c.rolls);
        // The result is compared exactly, because density is picked from named constants rather
        // than computed.
        EXPECT_EQ(p.density, c.density)
            << "class " << c.classno << " zone " << c.zone << " roll " << c.rolls[0] + c.rolls[1];
    }
}

// The cases fix each modifier. Zone 1 adds 1 and zone 4 subtracts 1. Star types M, A and B add 1,
// while K, F and G add nothing. A core region adds 1, and an age above kOld subtracts 2. The
// result is clamped to 1..12. For example, 6+6 in zone 1 around an M star in the core gives
// 12+1+1+1 = 15, which is clamped to 12. And 1+1 in zone 4 for an old G star gives 2-1-2 = -1,
// which becomes 1.
TEST(PhysicalData, DensityNumberModifiersAndClamp) {
    // An age of exactly kOld takes no penalty. Only kOld + 1 does, as the paired cases show.
    constexpr std::int64_t kOld = 1000000;
    struct Case {
        int zone;
        int curtype;
        bool core;
        std::int64_t age;
        int d1, d2;
        int m;
    };
    const Case cases[] = {
        {2, kStarG, false, 0, 3, 4, 7},        {1, kStarG, false, 0, 3, 4, 8},
        {4, kStarG, false, 0, 3, 4, 6},        {3, kStarM, false, 0, 3, 4, 8},
        {3, kStarA, false, 0, 3, 4, 8},        {3, kStarB, false, 0, 3, 4, 8},
        {3, kStarK, false, 0, 3, 4, 7},        {3, kStarF, false, 0, 3, 4, 7},
        {3, kStarG, true, 0, 3, 4, 8},         {3, kStarG, false, kOld, 3, 4, 7},
        {3, kStarG, false, kOld + 1, 3, 4, 5}, {1, kStarM, true, 0, 6, 6, 12},
        {4, kStarG, false, kOld + 1, 1, 1, 1}, {1, kStarB, true, 0, 5, 4, 12},
    };
    for (const Case& c : cases) {
        CurrentStar cur;
        cur.curtype = c.curtype;
        cur.curage = c.age;
        RegionFlags flags;
        flags.coreregion = c.core;
        Dice dice = Dice::scripted({c.d1, c.d2});
        // densitynumber is called with the zone directly, so no planet is built.
        EXPECT_EQ(densitynumber(dice, cur, flags, c.zone), c.m)
            << "zone " << c.zone << " type " << c.curtype << " core " << c.core << " age " << c.age;
    }
}

TEST(PhysicalData, DiameterAndGravity) {
    // Mass 1 with a density roll of 8 gives unit diameter and gravity.
    const Planet earth = rolled(kClassH, 2, {1, 1, 4, 4});
    EXPECT_EQ(earth.mass, 1);
    EXPECT_EQ(earth.diameter, 1);
    EXPECT_EQ(earth.gravity, 1);

    // A mass of 27 with a diameter near 5.13 gives 27 / 5.13² ≈ 1.03. The tolerance of 0.005
    // accepts values rounded to two decimals.
    const Planet giant = rolled(kClassJ, 2, {1, 1, 6, 6, 5, 1, 1});
    EXPECT_EQ(giant.mass, 27);
    EXPECT_NEAR(static_cast<double>(giant.diameter), 5.13, 0.005);
    EXPECT_NEAR(static_cast<double>(giant.gravity), 1.03, 0.005);
}

}  // namespace
}  // namespace orrinth
