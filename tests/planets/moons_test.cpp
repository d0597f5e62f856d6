/*
 * Tests the moon steps one at a time: the count modifier from planet mass and planet count, and
 * the D, F, G, K and L counts per class. It also covers the orbit in planet radii, the moon
 * density, and tidal heating with the reclassing that follows it. Each case scripts its dice, and
 * the test expects every roll to be used.
 */
#include "planets/moons.h"

#include <gtest/gtest.h>

#include <vector>

#include "planets/tidalheating.h"

namespace orrinth {
namespace {

// Light planets lose one and heavy ones gain up to five, and 13 or more planets add one. For
// example, mass 1 gives 0 with 12 planets and 1 with 13, while mass 0.1 with 13 planets gives 0,
// the -1 and +1 cancelling.
TEST(Moons, ModifierByPlanetMassAndPlanetCount) {
    struct Case {
        long double mass;
        int planetcount;
        int mod;
    };
    const Case cases[] = {
        {0.19L, 1, -1}, {0.2L, 1, 0},   {1.49L, 1, 0},  {1.5L, 1, 1},  {10, 1, 1},
        {10.1L, 1, 2},  {100.1L, 1, 2}, {100.2L, 1, 3}, {500, 1, 3},   {500.5L, 1, 5},
        {1, 12, 0},     {1, 13, 1},     {0.1L, 13, 0},  {9000, 14, 6},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(moonmodifier(c.mass, c.planetcount), c.mod)
            << static_cast<double>(c.mass) << " with " << c.planetcount << " planets";
    }
}

TEST(Moons, CountsByPlanetClass) {
    struct Case {
        int classno;
        int zone;
        int mod;
        std::vector<int> rolls;
        std::array<int, 5> counts;  // D, F, G, K, L
    };
    // Classes D and T and belts throw no dice and get no moons even at modifier 6. A zone 4 giant
    // at modifier 6 gets six more of each of D, F, G and K than a zone 3 giant at modifier 0 on
    // the same rolls.
    const Case cases[] = {
        {kClassF, 2, 0, {6, 6}, {3, 1, 0, 0, 0}},
        {kClassH, 2, -1, {3, 1}, {0, 0, 0, 0, 0}},
        {kClassK, 1, 2, {1, 3}, {0, 0, 0, 0, 0}},
        {kClassY, 1, 1, {2, 5}, {0, 1, 0, 0, 0}},
        {kClassG, 2, -1, {6, 6}, {1, 0, 0, 0, 0}},
        {kClassG, 2, -1, {5, 6}, {0, 0, 0, 0, 0}},
        {kClassJ, 3, 0, {6, 6, 6, 6, 6}, {9, 1, 1, 1, 0}},
        {kClassJ, 4, 6, {6, 6, 6, 6, 6}, {15, 7, 7, 7, 0}},
        // A warm giant adds a second F roll instead of G moons; the sum stays at least 0.
        {kClassJ, 2, 0, {1, 1, 6, 6, 1}, {0, 2, 0, 0, 0}},
        {kClassJ, 1, 0, {1, 1, 6, 3, 1}, {0, 0, 0, 0, 0}},
        {kClassL, 2, 2, {6, 6, 6, 6}, {6, 3, 3, 0, 3}},
        {kClassM, 3, 0, {2, 5, 4, 6}, {0, 0, 0, 0, 1}},
        {kClassD, 2, 6, {}, {0, 0, 0, 0, 0}},
        {kClassT, 2, 6, {}, {0, 0, 0, 0, 0}},
        {kClassBelt, 2, 6, {}, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Planet planet;
        planet.classno = c.classno;
        planet.zone = c.zone;
        Dice dice = Dice::scripted(c.rolls);
        EXPECT_EQ(mooncounts(dice, planet, c.mod), c.counts)
            << "class " << c.classno << " zone " << c.zone;
        EXPECT_EQ(dice.remaining(), 0u) << "class " << c.classno;
    }
}

TEST(Moons, OrbitByRollAndClass) {
    struct Case {
        int classno;
        std::vector<int> rolls;
        int orbradii;
    };
    // The first roll picks how the distance is made: some results need one more die and others
    // three. The remaining check shows exactly that many were taken.
    const Case cases[] = {
        {kClassD, {2, 6}, 6},  {kClassD, {3, 6, 6, 6}, 18}, {kClassD, {4, 1, 1, 1}, 3},
        {kClassD, {5, 1}, 20}, {kClassD, {6, 6}, 70},       {kClassG, {2, 1, 1, 1}, 3},
        {kClassG, {4, 1}, 20}, {kClassG, {6, 6}, 70},       {kClassK, {3, 4}, 4},
        {kClassK, {1, 1}, 1},  {kClassK, {5, 1, 1, 1}, 3},  {kClassK, {6, 3}, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "class " << c.classno << " at " << c.orbradii << " radii");
        moon m;
        m.classno = c.classno;
        Dice dice = Dice::scripted(c.rolls);
        moonorbit(dice, m);
        EXPECT_EQ(m.orbradii, c.orbradii) << "class " << c.classno << " roll " << c.rolls[0];
        EXPECT_EQ(dice.remaining(), 0u);
    }
}

// Moons share the planets' density bands, except for a K moon with a low number.
TEST(Moons, DensityByClassAndNumber) {
    // r is the density number passed in; rows with no rolls prove that no die is thrown for them.
    struct Case {
        int classno;
        int zone;
        int r;
        std::vector<int> rolls;
        long double density;
    };
    const Case cases[] = {
        {kClassK, 3, 4, {}, kDensity1},    {kClassK, 3, 1, {}, kDensity1},
        {kClassK, 2, 1, {1}, kDensity1},   {kClassK, 2, 1, {3}, kDensity1},
        {kClassK, 1, 4, {1}, kDensity066}, {kClassK, 4, 1, {4}, kDensity066},
        {kClassK, 2, 3, {8}, kDensity1},   {kClassK, 2, 4, {8}, kDensity15},
        {kClassK, 2, 5, {}, kDensity066},  {kClassG, 2, 7, {}, kDensity02},
        {kClassG, 2, 8, {}, kDensity05},   {kClassD, 2, 11, {}, kDensity15},
        {kClassH, 2, 7, {}, kDensity066},  {kClassY, 2, 9, {}, kDensity15},
        {kClassL, 2, 4, {}, kDensity05},   {kClassM, 2, 12, {}, kDensity15},
    };
    for (const Case& c : cases) {
        // &c - cases is the row's index, which names the failing row.
        SCOPED_TRACE(::testing::Message() << "row " << &c - cases << ": class " << c.classno);
        Dice dice = Dice::scripted(c.rolls);
        EXPECT_EQ(moondensity(dice, c.classno, c.zone, c.r), c.density)
            << "class " << c.classno << " zone " << c.zone << " r " << c.r;
        EXPECT_EQ(dice.remaining(), 0u);
    }
}

// The heat added depends on jtype and orbit alone. For example, jtype 4 at 5 radii adds 1600 (-200
// becomes 1400, 350 becomes 1950), and at 8 radii it adds 90. Results of 750 and above become Y
// without a roll, while 600 and 100 stay K. Cooler results take one d6 to pick the class: at -60,
// a 1 keeps K, a 2 gives H and a 4 gives F.
TEST(Moons, TidalHeatingAndReclassing) {
    struct Case {
        int basetemp;
        int jtype;
        int orbradii;
        std::vector<int> rolls;
        int surftemp;
        int classno;
    };
    const Case cases[] = {
        {-200, 4, 5, {}, 1400, kClassY},  {-200, 4, 1, {}, 1400, kClassY},
        {350, 4, 3, {}, 1950, kClassY},   {350, 3, 6, {}, 750, kClassY},
        {-200, 4, 6, {}, 600, kClassK},   {10, 4, 8, {}, 100, kClassK},
        {-100, 4, 8, {3}, -10, kClassH},  {-100, 2, 6, {4}, 80, kClassL},
        {-100, 2, 6, {6}, 80, kClassM},   {-100, 3, 8, {1}, -60, kClassK},
        {-100, 3, 8, {2}, -60, kClassH},  {-100, 3, 8, {4}, -60, kClassF},
        {-100, 3, 70, {5}, -90, kClassG}, {-200, 4, 8, {3}, -110, kClassF},
        {-200, 2, 7, {4}, -140, kClassG}, {-200, 3, 9, {6}, -190, kClassG},
        {10, 2, 70, {1}, 20, kClassH},    {350, 2, 5, {}, 1050, kClassY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "row " << &c - cases << ": class " << c.classno);
        moon m;
        // Every case starts from a K moon, so any reclassing shows as a change away from K.
        m.classno = kClassK;
        m.mclass = "K";
        m.orbradii = c.orbradii;
        Dice dice = Dice::scripted(c.rolls);
        tidalheating(dice, c.basetemp, c.jtype, m);
        EXPECT_EQ(m.surftemp, c.surftemp)
            << c.basetemp << " jtype " << c.jtype << " at " << c.orbradii;
        // Every case expects heated to be set, including those whose class stays K.
        EXPECT_TRUE(m.heated);
        EXPECT_EQ(m.classno, c.classno) << "at " << c.surftemp;
        EXPECT_EQ(m.mclass, classletter(c.classno));
        EXPECT_EQ(dice.remaining(), 0u);
    }
}

}  // namespace
}  // namespace orrinth
