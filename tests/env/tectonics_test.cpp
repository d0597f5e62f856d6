/*
 * Checks the tectonic modifier and the tectonics step. Each TermCase changes one thing on a
 * neutral body: the star context, the body inputs, the Waters or the gases. The same inputs are
 * then scored under planet and under moon rules. The activity test runs scripted 2d6 and heat dice
 * through tectonics. It checks that the heat is added to surftemp and that reaching 100 degrees
 * boils the seas, which terrain then reports as na.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "envtestutil.h"
#include "planets/env/tectonics.h"
#include "planets/env/terrain.h"

namespace orrinth {
namespace {

using envtest::gaslist;
using envtest::kPlainStar;
using envtest::plainbody;
using envtest::Record;

struct TermCase {
    const char* what;
    // This changes the four objects in place before scoring; the generic lambdas bind to the
    // concrete reference types of this std::function.
    std::function<void(EnvContext&, BodyInputs&, Waters&, Record&)> change;
    int planetmod;
    int moonmod;
};

TEST(TectonicTerms, EachModifierAlone) {
    // The age rows put the bands at 200000 and 600000: older than 600000 gives -1 and younger than
    // 200000 gives +1. A 32-bit reading of the large age would fall in the +1 band. A day below
    // 0.5 is the only term that differs: +1 for planets, 0 for moons.
    const TermCase cases[] = {
        {"plain", [](auto&, auto&, auto&, auto&) {}, 0, 0},
        {"age 600000", [](EnvContext& c, auto&, auto&, auto&) { c.curage = 600000; }, 0, 0},
        {"age 600001", [](EnvContext& c, auto&, auto&, auto&) { c.curage = 600001; }, -1, -1},
        {"age 200000", [](EnvContext& c, auto&, auto&, auto&) { c.curage = 200000; }, 0, 0},
        {"age 199999", [](EnvContext& c, auto&, auto&, auto&) { c.curage = 199999; }, 1, 1},
        // 2^32 + 100000 must not read as 100000.
        {"age 2^32+100000",
         [](EnvContext& c, auto&, auto&, auto&) { c.curage = (std::int64_t{1} << 32) + 100000; },
         -1, -1},
        {"diameter 0.52", [](auto&, BodyInputs& b, auto&, auto&) { b.diameter = 0.52L; }, -2, -2},
        {"diameter 0.53", [](auto&, BodyInputs& b, auto&, auto&) { b.diameter = 0.53L; }, 0, 0},
        {"diameter 1.24", [](auto&, BodyInputs& b, auto&, auto&) { b.diameter = 1.24L; }, 1, 1},
        {"mass 0.49", [](auto&, BodyInputs& b, auto&, auto&) { b.mass = 0.49L; }, -1, -1},
        {"density 0.5", [](auto&, BodyInputs& b, auto&, auto&) { b.density = kDensity05; }, -3, -3},
        {"density 0.66", [](auto&, BodyInputs& b, auto&, auto&) { b.density = kDensity066; }, -3,
         -3},
        // Only the stored constant matches: 0.66 in double precision is another number.
        {"density 0.66 double",
         [](auto&, BodyInputs& b, auto&, auto&) { b.density = static_cast<long double>(0.66); },
         0, 0},
        {"density 1.5", [](auto&, BodyInputs& b, auto&, auto&) { b.density = kDensity15; }, 1, 1},
        {"zone 1", [](auto&, BodyInputs& b, auto&, auto&) { b.zone = 1; }, 1, 1},
        {"day 0.49", [](auto&, BodyInputs& b, auto&, auto&) { b.day = 0.49L; }, 1, 0},
        {"day 0.5", [](auto&, BodyInputs& b, auto&, auto&) { b.day = 0.5L; }, 0, 0},
        {"thick", [](EnvContext& c, auto&, auto&, auto&) { c.oortcloud = OortCloud::thick; }, 1, 1},
        {"thin", [](EnvContext& c, auto&, auto&, auto&) { c.oortcloud = OortCloud::thin; }, 0, 0},
        {"noliquid", [](auto&, auto&, Waters& w, auto&) { w.noliquid = true; }, -2, -2},
        {"dryworld", [](auto&, auto&, Waters& w, auto&) { w.dryworld = true; }, -1, -1},
        {"so2 3.99",
         [](auto&, auto&, auto&, Record& r) {
             r.gases = gaslist({{"Sulfur Dioxide", 3.99L}});
             r.numgases = 1;
         },
         0, 0},
        {"so2 2.5 + 1.9",
         [](auto&, auto&, auto&, Record& r) {
             r.gases = gaslist({{"Sulfur Dioxide", 2.5L}, {"Sulfur Dioxide", 1.9L}});
             r.numgases = 2;
         },
         0, 0},
        {"so2 2.5 + 2",
         [](auto&, auto&, auto&, Record& r) {
             // The rows place the cut so that 2.5 + 2 earns +2, while 2.5 + 1.9, or 3.99 in one
             // slot, earns nothing.
             r.gases = gaslist({{"Sulfur Dioxide", 2.5L}, {"Sulfur Dioxide", 2}});
             r.numgases = 2;
         },
         2, 2},
        // Large moons reach the steps only through the planet pass; moons get none.
        {"near big moon",
         [](auto&, BodyInputs& b, auto&, auto&) { b.tides = {true, true, false, false}; }, 2, 2},
        {"far big moon",
         [](auto&, BodyInputs& b, auto&, auto&) { b.tides = {true, false, false, true}; }, 1, 1},
        {"big moon beyond 70",
         [](auto&, BodyInputs& b, auto&, auto&) { b.tides = {true, false, false, false}; }, 1,
         1}};
    for (const TermCase& c : cases) {
        EnvContext ctx = kPlainStar;
        BodyInputs in = plainbody(kClassM);
        // A 40% water body with neither flag set, so the water terms add nothing unless a row sets
        // one.
        Waters w{.hydropct = 40};
        Record r;
        c.change(ctx, in, w, r);
        EXPECT_EQ(tectonicterms(ctx, kPlanetRules, in, w, r.out()), c.planetmod) << c.what;
        // Both rule sets see identical inputs, so any difference between the two columns comes
        // from the rules alone.
        EXPECT_EQ(tectonicterms(ctx, kMoonRules, in, w, r.out()), c.moonmod) << c.what;
    }
}

TEST(TectonicTerms, SmallDryBodiesAroundAnOldStar) {
    EnvContext ctx = kPlainStar;
    ctx.curage = 600001;
    BodyInputs in = plainbody(kClassD);
    in.diameter = 0.4L;
    in.mass = 0.3L;
    const Waters w{.hydropct = 110, .noliquid = true, .dryworld = false};
    Record r;
    // -1 for the old star, -2 for diameter 0.4, -1 for mass 0.3 and -2 for no liquid sum to -6.
    EXPECT_EQ(tectonicterms(ctx, kPlanetRules, in, w, r.out()), -6);
    in.density = kDensity066;
    in.day = kLockedDay;
    // The low density constant adds -3, giving -9; the locked day adds nothing under moon rules.
    EXPECT_EQ(tectonicterms(ctx, kMoonRules, in, w, r.out()), -9);
}

TEST(Tectonics, ActivityHeatAndBoiling) {
    struct Case {
        std::vector<int> rolls;  // 2d6 (no modifier), then the heat dice
        int surftemp;
        const char* tectonic;
        int heated;
    };
    // A 2d6 of 4 is Dead and adds no heat. 5 is Hot spot, adding one die, here 4. 6 is Plastic,
    // where die 1 adds 4. 7 and 10 are Active, adding 2d6 + 3, so 6 + 6 + 3 = 15. 11 and 12 are
    // Very active, adding 4d6.
    const Case cases[] = {{{2, 2}, 10, "Dead", 10},
                          {{2, 3, 4}, 10, "Hot spot", 14},
                          {{3, 3, 1}, 10, "Plastic", 14},
                          {{3, 4, 1, 1}, 10, "Active", 15},
                          {{5, 5, 6, 6}, 10, "Active", 25},
                          {{5, 6, 1, 1, 1, 1}, 10, "Very active", 14},
                          {{6, 6, 6, 6, 6, 6}, 10, "Very active", 34},
                          {{3, 4, 1, 1}, 95, "Active", 100},
                          {{3, 4, 1, 1}, 94, "Active", 99}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.tectonic << " at " << c.surftemp << " degrees, heated to " << c.heated);
        Dice dice = Dice::scripted(c.rolls);
        Record r;
        r.surftemp = c.surftemp;
        r.hydro = "40% Water";
        Waters w{.hydropct = 40};
        BodyOutputs out = r.out();
        tectonics(dice, kPlainStar, kPlanetRules, plainbody(kClassM), w, out);
        EXPECT_EQ(r.tectonic, c.tectonic);
        EXPECT_EQ(r.surftemp, c.heated);
        EXPECT_EQ(dice.remaining(), 0u);
        // 95 + 5 reaches 100 and boils, but 94 + 5 = 99 does not. Boiling rewrites the text and
        // hydropct to the no-liquid values.
        const bool boiled = c.heated >= 100;
        EXPECT_EQ(r.hydro, boiled ? "No Surface Liquids" : "40% Water");
        EXPECT_EQ(w.hydropct, boiled ? 110 : 40);
        EXPECT_FALSE(w.noliquid);  // the flags keep what the hydrosphere said
        // terrain reads the hydropct that tectonics left, and gives na only where boiling set it
        // to 110.
        EXPECT_EQ(
            terrain(kPlanetRules.fullwaterkinds, w.hydropct, r.surftemp, 1, r.tectonic).kind ==
                TerrainKind::na,
            boiled);
    }
}

}  // namespace
}  // namespace orrinth
