#include "planets/classes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "planets/steps.h"

namespace orrinth {
namespace {

TEST(PlanetClasses, ClassTableByZone) {
    // Letters for 2d6 = 2..12.
    const char* const byzone[] = {"YDDFFKKKFJH", "GFHDDHLLJMM", "DFJDDHJJGLK", "DDFGGJJJFGJ"};
    for (int zone = 1; zone <= 4; ++zone) {
        std::string letters;
        for (int roll = 2; roll <= 12; ++roll) letters += classletter(classforroll(zone, roll));
        EXPECT_EQ(letters, byzone[zone - 1]) << "zone " << zone;
    }
}

// Rolls of a hot-zone slot that becomes class Y: class 2d6 = 2, then the mass
// pick, the mass and the density number.
const std::vector<int> kHotY = {1, 1, 1, 1, 1, 1, 1, 1};

TEST(PlanetClasses, OrbitalPeriodFromDistanceAndStarMass) {
    struct Case {
        long double orbit;
        long double starmass;
        double year;
    };
    const Case cases[] = {{1, 1, 1}, {4, 1, 8}, {1, 0.25L, 2}, {9, 1, 27}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "orbit " << static_cast<double>(c.orbit)
                                          << " AU, star mass " << static_cast<double>(c.starmass));
        PlanetList planets(2);
        planets[1].orbdist = c.orbit;
        planets[1].present = true;
        planets[1].zone = 1;
        CurrentStar cur;
        cur.numorbits = 1;
        cur.curmass = c.starmass;
        cur.planetcount = 1;
        Dice dice = Dice::scripted(kHotY);
        planetclasses(dice, cur, {}, planets);
        EXPECT_DOUBLE_EQ(static_cast<double>(planets[1].year), c.year);
        EXPECT_EQ(planets[1].pclass, "Y");
        EXPECT_EQ(dice.reseeds(), 1u);
        EXPECT_EQ(dice.remaining(), 0u);
    }
}

struct GiantFixture {
    PlanetList planets;
    CurrentStar cur;
};

// Cold slots at 2, 3 and 4 AU; `present` tells which hold planets.
GiantFixture coldslots(const std::vector<bool>& present) {
    GiantFixture f;
    f.planets.resize(present.size() + 1);
    f.cur.numorbits = static_cast<int>(present.size());
    f.cur.curmass = 1;
    for (std::size_t n = 1; n < f.planets.size(); ++n) {
        f.planets[n].orbdist = static_cast<long double>(n + 1);
        f.planets[n].present = present[n - 1];
        f.planets[n].zone = 3;
        if (present[n - 1]) ++f.cur.planetcount;
    }
    return f;
}

// A giant may not be the innermost planet: slot 1 breaks up, slot 2 takes the giant.
TEST(PlanetClasses, InnermostGiantMovesOutToSlot2) {
    GiantFixture f = coldslots({true, true, true});
    Dice dice = Dice::scripted({
        1, 3,           // slot 1: 4 in the cold zone, J
        1, 1,           // slot 1 as a belt: density number only, no mass
        1, 1,           // slot 2: 2, D, yet it stays the giant
        1, 1, 6, 6, 5,  // slot 2: J pick 2, mass 3d6 + 10 = 27
        1, 1,           // slot 2: density number 2, 0.2
        1, 1,           // slot 3: 2, D
        1, 1, 1,        // slot 3: mass 3 x 0.0005
        1, 1,           // slot 3: density number 2
    });
    planetclasses(dice, f.cur, {}, f.planets);
    EXPECT_EQ(dice.remaining(), 0u);
    const Planet& belt = f.planets[1];
    EXPECT_EQ(belt.classno, kClassBelt);
    EXPECT_EQ(belt.pclass, "Asteroid Belt");
    EXPECT_FALSE(belt.present);
    EXPECT_EQ(belt.mass, 0);
    EXPECT_EQ(belt.density, kDensity1);
    EXPECT_EQ(belt.diameter, 0);
    EXPECT_EQ(f.cur.planetcount, 2);

    const Planet& giant = f.planets[2];
    EXPECT_EQ(giant.classno, kClassJ);
    EXPECT_EQ(giant.pclass, "J");
    EXPECT_EQ(giant.jtype, 1);
    EXPECT_EQ(giant.mass, 27);
    EXPECT_EQ(giant.density, kDensity02);
    EXPECT_NEAR(static_cast<double>(giant.diameter), 5.13, 0.005);
    EXPECT_NEAR(static_cast<double>(giant.gravity), 1.03, 0.005);

    EXPECT_EQ(f.planets[3].pclass, "D");
    EXPECT_DOUBLE_EQ(static_cast<double>(f.planets[3].mass), 0.0015);
    EXPECT_EQ(f.planets[3].density, kDensity066);
}

TEST(PlanetClasses, EmptySlot2KeepsTheGiantClassWithoutAPlanet) {
    GiantFixture f = coldslots({true, false, true});
    Dice dice = Dice::scripted({2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    planetclasses(dice, f.cur, {}, f.planets);
    EXPECT_EQ(dice.remaining(), 0u);
    EXPECT_EQ(f.planets[1].classno, kClassBelt);
    EXPECT_EQ(f.planets[2].classno, kClassJ);
    EXPECT_EQ(f.planets[2].pclass, "J");
    EXPECT_FALSE(f.planets[2].present);
    EXPECT_EQ(f.planets[2].mass, 0);
    EXPECT_EQ(f.planets[3].pclass, "D");
    EXPECT_EQ(f.cur.planetcount, 1);
}

TEST(PlanetClasses, LoneInnermostGiantStaysAPlanet) {
    GiantFixture f = coldslots({true, false});
    Dice dice = Dice::scripted({
        4, 4,     // class 2d6 = 8: J
        1, 1,     // giant pick 2d6 = 2: kind 1
        6, 6, 6,  // mass 3d6 + 10 = 28
        6, 6,     // density number 2d6 = 12
    });
    planetclasses(dice, f.cur, {}, f.planets);
    EXPECT_EQ(dice.remaining(), 0u);
    EXPECT_TRUE(f.planets[1].present);
    EXPECT_EQ(f.planets[1].pclass, "J");
    EXPECT_EQ(f.planets[1].mass, 28);
    EXPECT_EQ(f.planets[1].density, kDensity03);
    EXPECT_EQ(f.planets[2].classno, 0);
    EXPECT_EQ(f.cur.planetcount, 1);
}

}  // namespace
}  // namespace orrinth
