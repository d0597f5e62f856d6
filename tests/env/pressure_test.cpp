/*
 * Checks the pressure and surface temperature steps. pressmod and pressclassof are tested as pure
 * functions over edge values. The pressure tests run scripted dice through the whole step: first
 * the pressure roll, then the dice for the class it reaches. The temperature tests fill a Record's
 * gases and pressure class and compare the surftemp written back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "envtestutil.h"
#include "planets/env/pressure.h"
#include "planets/env/temperature.h"

namespace orrinth {
namespace {

using envtest::gaslist;
using envtest::kPlainStar;
using envtest::plainbody;
using envtest::Record;

TEST(PressMod, GravityStarZoneAndDayTerms) {
    struct Case {
        long double gravity;
        int curtype;
        int zone;
        long double day;
        int mod;
    };
    // From the neutral row (gravity 1, type 3, zone 2, day 1): gravity below 0.5 gives -2, 0.5 to
    // 0.8 -1, above 1.2 +1. Type 2 gives -1, types 5 and 10 +1, type 14 -2. Zone 4 gives +1 and a
    // locked day -2. The last row adds three terms: -2 - 2 - 2 = -6.
    const Case cases[] = {{0.49L, 3, 2, 1, -2}, {0.5L, 3, 2, 1, -1},
                          {0.8L, 3, 2, 1, -1},  {0.81L, 3, 2, 1, 0},
                          {1.2L, 3, 2, 1, 0},   {1.21L, 3, 2, 1, 1},
                          {1, 2, 2, 1, -1},     {1, 5, 2, 1, 1},
                          {1, 10, 2, 1, 1},     {1, 14, 2, 1, -2},
                          {1, 3, 4, 1, 1},      {1, 3, 2, kLockedDay, -2},
                          {1, 3, 2, 9999, 0},   {0.1L, 14, 2, kLockedDay, -6}};
    for (const Case& c : cases) {
        BodyInputs in = plainbody(kClassG);
        in.gravity = c.gravity;
        in.zone = c.zone;
        in.day = c.day;
        const EnvContext ctx{
            .curtype = c.curtype, .curage = 450000, .oortcloud = OortCloud::standard};
        EXPECT_EQ(pressmod(ctx, in), c.mod) << c.gravity << " " << c.curtype << " " << c.day;
    }
}

TEST(PressClass, RollsByPlanetClass) {
    struct Case {
        int classno;
        int pressroll;
        int pressclass;
    };
    // Bands checked here: G at 3 or below is class 2 and at 6 class 4. K runs 1 to class 3, 2 to
    // 4, 3 and 4 to 5, 5 to 6 and 6 to 7. J at -5 and Y at 9 both give 7, and D, F and T give 0.
    const Case cases[] = {{kClassG, -5, 2}, {kClassG, 3, 2},  {kClassH, 4, 3},  {kClassH, 5, 3},
                          {kClassG, 6, 4},  {kClassH, 9, 4},  {kClassK, -5, 3}, {kClassK, 1, 3},
                          {kClassK, 2, 4},  {kClassK, 3, 5},  {kClassK, 4, 5},  {kClassK, 5, 6},
                          {kClassK, 6, 7},  {kClassL, 1, 3},  {kClassL, 2, 4},  {kClassL, 4, 4},
                          {kClassL, 5, 5},  {kClassM, 2, 3},  {kClassM, 3, 4},  {kClassM, 5, 4},
                          {kClassM, 6, 5},  {kClassJ, -5, 7}, {kClassY, 9, 7},  {kClassD, 3, 0},
                          {kClassF, 3, 0},  {kClassT, 3, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(pressclassof(c.classno, c.pressroll), c.pressclass)
            << c.classno << " " << c.pressroll;
    }
}

TEST(Pressure, EveryClassAtEarthGravity) {
    struct Case {
        int classno;
        std::vector<int> rolls;  // pressroll d6 (pressmod 0), then the class dice
        int pressclass;
        long double pressure;
    };
    // With pressmod 0 the first die is the pressure roll. The rows fit class 4 as (die + 6) x 100,
    // so 1 gives 700 and 6 gives 1200. They fit class 7 as the next two dice times 1000, so 6 + 6
    // gives 12000.
    const Case cases[] = {{kClassG, {2, 3, 4}, 2, 70},
                          {kClassH, {4, 1, 1, 1, 1, 1}, 3, 550},
                          {kClassG, {6, 1}, 4, 700},
                          {kClassM, {5, 6}, 4, 1200},
                          {kClassK, {3, 1, 1, 1, 1, 1}, 5, 1250},
                          {kClassK, {5, 6, 6, 6}, 6, 9000},
                          {kClassJ, {1, 1, 1}, 7, 2000},
                          {kClassY, {6, 6, 6}, 7, 12000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "class " << c.classno << " pressure class " << c.pressclass);
        Dice dice = Dice::scripted(c.rolls);
        Record r;
        r.numgases = 2;
        BodyOutputs out = r.out();
        pressure(dice, kPlainStar, plainbody(c.classno), out);
        EXPECT_EQ(r.pressclass, c.pressclass) << c.classno;
        EXPECT_EQ(r.pressure, c.pressure) << c.classno;
        EXPECT_EQ(dice.remaining(), 0u);
    }
}

TEST(Pressure, ScalesWithGravity) {
    // K, pressroll 5 at gravity 1.5 (+1 modifier): roll 4 gives class 6.
    Dice dice = Dice::scripted({4, 2, 2, 2});
    Record r;
    r.numgases = 3;
    BodyOutputs out = r.out();
    BodyInputs in = plainbody(kClassK);
    in.gravity = 1.5L;
    pressure(dice, kPlainStar, in, out);
    EXPECT_EQ(r.pressclass, 6);
    // The same dice at gravity 1 would give 6 x 50 x 1000 / 100 = 3000; gravity 1.5 scales that to
    // 4500, which a long double holds exactly, so the equality test holds.
    EXPECT_EQ(r.pressure, 6 * 50 * (1.5L * 1000) / 100);
}

TEST(Pressure, WithoutGasesZeroAndTheRollIsStillMade) {
    for (int classno : {kClassD, kClassF, kClassT}) {
        // The one die is the pressure roll. It must still be read, or every later roll from a
        // shared Dice would shift by one.
        Dice dice = Dice::scripted({4});
        Record r;
        // Non-zero starting values show that pressure is overwritten while pressclass is left as
        // it was.
        r.pressure = 55;
        r.pressclass = 9;
        BodyOutputs out = r.out();
        pressure(dice, kPlainStar, plainbody(classno), out);
        EXPECT_EQ(r.pressure, 0);
        EXPECT_EQ(r.pressclass, 9);  // no class for these
        EXPECT_EQ(dice.remaining(), 0u);
    }
}

struct TempCase {
    int basetemp;
    int pressclass;
    std::vector<atmos> gases;  // 1-based
    int numgases;
    long double day;
    int surftemp;
};

TEST(SurfaceTemperature, PressureCarbonDioxideAndDay) {
    const auto none = gaslist({{"Nitrogen", 80}});
    const auto co2 =
        gaslist({{"Carbon Dioxide", 45.5L}, {"Carbon Monoxide", 20}, {"Carbon Dioxide", 3.99L}});
    // The rows fit these rules. Classes 4, 5 and 6 subtract 5, 12 and 20, and other classes
    // subtract nothing. A locked day doubles that sum: (-100 - 5) x 2 = -210. Carbon dioxide slots
    // up to numgases are each cut to whole numbers and summed, 45 + 3 = 48. That sum is doubled at
    // class 4, taken as two thirds at class 5 and kept at class 6. A day of 12 adds 10.
    const TempCase cases[] = {
        {350, 4, gaslist({{"None", 0}}), 0, kLockedDay, 350},  // no gases: base, whatever the day
        {10, 4, none, 1, 1, 5},
        {10, 4, none, 1, 10, 5},
        {10, 4, none, 1, 12, 15},
        {10, 4, none, 1, kLockedDay, 10},
        {-100, 4, none, 1, kLockedDay, -210},
        {10, 4, co2, 3, 1, 10 - 5 + 2 * 48},
        {10, 5, co2, 3, 1, 10 - 12 + 32},
        {10, 6, co2, 3, 1, 10 - 20 + 48},
        {10, 6, co2, 2, 1, 10 - 20 + 45},  // slot 3 lies beyond numgases
        {10, 5, gaslist({{"Carbon Dioxide", 1.9L}}), 1, 1, -2},
        {10, 5, gaslist({{"Carbon Dioxide", 2}}), 1, 1, -1},
        {10, 2, co2, 3, 1, 10},
        {10, 3, co2, 3, 1, 10},
        {10, 7, co2, 3, 1, 10},
        {-200, 2, none, 1, kLockedDay, -400}};
    for (const TempCase& c : cases) {
        Record r;
        r.gases = c.gases;
        r.numgases = c.numgases;
        r.pressclass = c.pressclass;
        // This preset matches no row, so a path that skips the write fails.
        r.surftemp = 9999;
        BodyOutputs out = r.out();
        BodyInputs in = plainbody(kClassG);
        in.basetemp = c.basetemp;
        in.day = c.day;
        surfacetemperature(kPlanetRules, in, out);
        EXPECT_EQ(r.surftemp, c.surftemp) << c.basetemp << " class " << c.pressclass;
    }
}

TEST(SurfaceTemperature, OnlyAHeatedMoonKeepsItsTemperature) {
    BodyInputs in = plainbody(kClassK);
    in.day = kLockedDay;
    in.heated = true;
    struct Case {
        const BodyRules* rules;
        bool heated;
        int surftemp;
    };
    // Only moon rules with heated set keep the preset 523. Planet rules ignore heated and
    // recompute (10 - 5) x 2 for the locked day.
    const Case cases[] = {{&kMoonRules, true, 523},
                          {&kMoonRules, false, (10 - 5) * 2},
                          {&kPlanetRules, true, (10 - 5) * 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.rules == &kMoonRules ? "moon" : "planet")
                                          << (c.heated ? " heated" : " not heated"));
        Record r;
        r.gases = gaslist({{"Nitrogen", 80}});
        r.numgases = 1;
        r.pressclass = 4;
        r.surftemp = 523;
        BodyOutputs out = r.out();
        in.heated = c.heated;
        surfacetemperature(*c.rules, in, out);
        EXPECT_EQ(r.surftemp, c.surftemp);
    }
}

}  // namespace
}  // namespace orrinth
