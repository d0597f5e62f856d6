#include <gtest/gtest.h>

#include <vector>

#include "planets/steps.h"

namespace orrinth {
namespace {

struct OnePlanet {
    PlanetList planets;
    CurrentStar cur;
};

OnePlanet oneplanet(int classno, long double mass, int zone, int basetemp = 10, int jtype = 0) {
    OnePlanet f;
    f.planets.resize(2);
    Planet& p = f.planets[1];
    p.present = true;
    p.classno = classno;
    p.pclass = classletter(classno);
    p.mass = mass;
    p.zone = zone;
    p.basetemp = basetemp;
    p.jtype = jtype;
    f.cur.numorbits = 1;
    f.cur.planetcount = 1;
    f.cur.curtype = kStarG;
    return f;
}

const Planet& runmoons(OnePlanet& f, const std::vector<int>& rolls) {
    Dice dice = Dice::scripted(rolls);
    moonsandrings(dice, f.cur, {}, f.planets);
    EXPECT_EQ(dice.remaining(), 0u);
    EXPECT_EQ(dice.reseeds(), 1u);
    return f.planets[1];
}

TEST(MoonsAndRings, OnlyPresentPlanetsGetMoonSlots) {
    OnePlanet f = oneplanet(kClassD, 0.005L, 2);
    f.planets.resize(4);
    f.cur.numorbits = 3;
    f.planets[1].ringed = true;
    f.planets[2].classno = kClassBelt;  // not present
    f.planets[3] = f.planets[1];
    f.planets[3].classno = kClassF;
    runmoons(f, {3, 5});  // the F planet: no D moon, no F moon
    EXPECT_EQ(f.planets[1].moons.size(), 30u);
    EXPECT_EQ(f.planets[1].nummoons, 0);
    EXPECT_FALSE(f.planets[1].ringed);
    EXPECT_TRUE(f.planets[2].moons.empty());
    EXPECT_EQ(f.planets[3].moons.size(), 30u);
    EXPECT_EQ(f.planets[3].nummoons, 0);
}

TEST(MoonsAndRings, MoonDataInTheRingZone) {
    OnePlanet f = oneplanet(kClassF, 1, 2);
    const Planet& p = runmoons(f, {
                                      3, 6,     // no D moon, one F moon
                                      1, 1,     // orbit 1 radius
                                      6, 6, 6,  // mass 0.09
                                      2, 2,     // density number 4: 0.66
                                  });
    ASSERT_EQ(p.nummoons, 1);
    const moon& m = p.moons[1];
    EXPECT_EQ(m.mclass, "F");
    EXPECT_EQ(m.orbradii, 1);
    EXPECT_EQ(m.day, kLockedDay);
    EXPECT_DOUBLE_EQ(static_cast<double>(m.mass), 0.09);
    EXPECT_EQ(m.density, kDensity066);
    EXPECT_NEAR(static_cast<double>(m.diameter), 0.51471, 1e-5);
    EXPECT_NEAR(static_cast<double>(m.gravity), 0.33971, 1e-5);
    EXPECT_FALSE(m.present);
    EXPECT_FALSE(m.heated);
    EXPECT_TRUE(p.ringed);
    EXPECT_EQ(p.pclass, "F");  // one treated moon under rings is not enough for "T"
}

// Rings come and go with the moons in slot order; a planet whose rings stand
// while two of its moons are treated becomes "T".
TEST(MoonsAndRings, DMoonsAndRingsMakeT) {
    OnePlanet f = oneplanet(kClassF, 1, 2);
    const Planet& p = runmoons(f, {
                                      5, 6,                 // two D moons, one F moon
                                      1, 1, 1, 1, 1, 3, 4,  // D at 1 radius, density 0.66
                                      5, 1, 1, 1, 1, 4, 4,  // D at 20 radii, density 1
                                      2, 2, 1, 1, 1, 3, 4,  // F at 2 radii
                                  });
    ASSERT_EQ(p.nummoons, 3);
    EXPECT_TRUE(p.moons[1].present);  // a D moon is never lost to the ring zone
    EXPECT_EQ(p.moons[2].density, kDensity1);
    EXPECT_TRUE(p.moons[2].present);
    EXPECT_FALSE(p.moons[3].present);
    EXPECT_EQ(p.classno, kClassJ);
    EXPECT_EQ(p.pclass, "T");
    EXPECT_TRUE(p.ringed);
    EXPECT_EQ(p.mass, 1);
}

TEST(MoonsAndRings, DenseDMoonClearsTheRings) {
    OnePlanet f = oneplanet(kClassF, 1, 2);
    const Planet& p = runmoons(f, {
                                      4, 1,                 // one D moon
                                      2, 2, 1, 1, 1, 5, 5,  // at 2 radii, density 1
                                  });
    EXPECT_TRUE(p.moons[1].present);
    EXPECT_FALSE(p.ringed);
    EXPECT_EQ(p.pclass, "F");
}

TEST(MoonsAndRings, GiantWithTwoFGKMoonsBecomesT) {
    OnePlanet f = oneplanet(kClassJ, 27, 3, -100, 1);
    const Planet& p = runmoons(f, {
                                      1, 1, 4, 4, 3,                       // D 1, F 1, G 1, K 0
                                      5, 1, 1, 1, 1, 3, 3,                 // D at 20 radii
                                      3, 2, 2, 2, 1, 1, 1, 3, 3,           // F at 6 radii
                                      3, 3, 3, 3, 1, 1, 1, 1, 1, 1, 3, 3,  // G at 9 radii
                                  });
    ASSERT_EQ(p.nummoons, 3);
    EXPECT_EQ(p.moons[3].mclass, "G");
    EXPECT_EQ(p.moons[3].orbradii, 9);
    EXPECT_EQ(p.moons[3].density, kDensity02);
    for (int j = 1; j <= 3; ++j) EXPECT_TRUE(p.moons[static_cast<std::size_t>(j)].present);
    EXPECT_EQ(p.classno, kClassJ);
    EXPECT_EQ(p.pclass, "T");
    EXPECT_TRUE(p.ringed);
    EXPECT_EQ(p.mass, 27);
}

TEST(MoonsAndRings, KMoonNearALargeGiantIsHeated) {
    struct Case {
        int jtype;
        int orbitroll;  // the d6 of the orbit: 5 gives 3d6 (the K moon takes 1 off), 1 gives d6
        std::vector<int> orbit;
        int classno;
        int surftemp;
        long double density;
        bool present;
    };
    const Case cases[] = {
        {4, 5, {1, 1, 2}, kClassY, 1400, kDensity1, true},
        {1, 5, {1, 1, 2}, kClassK, 0, kDensity066, true},
        {4, 1, {2}, kClassY, 1400, kDensity1, false},  // warmed, then lost to the rings
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "jtype " << c.jtype << ", orbit d6 " << c.orbitroll);
        // Kept light so that the K moon is the only moon rolled.
        OnePlanet f = oneplanet(kClassJ, 2, 4, -200, c.jtype);
        std::vector<int> rolls = {1, 1, 1, 1, 5, c.orbitroll};  // counts: one K moon
        rolls.insert(rolls.end(), c.orbit.begin(), c.orbit.end());
        rolls.insert(rolls.end(), {1, 1, 1, 1, 3, 3});  // mass 0.2, density number 6 - 1
        const Planet& p = runmoons(f, rolls);
        ASSERT_EQ(p.nummoons, 1) << "jtype " << c.jtype;
        const moon& m = p.moons[1];
        EXPECT_EQ(m.classno, c.classno) << "jtype " << c.jtype;
        EXPECT_EQ(m.surftemp, c.surftemp) << "jtype " << c.jtype;
        EXPECT_EQ(m.heated, c.surftemp != 0) << "jtype " << c.jtype;
        EXPECT_EQ(m.density, c.density) << "jtype " << c.jtype;
        EXPECT_DOUBLE_EQ(static_cast<double>(m.mass), 0.2);
        EXPECT_EQ(m.present, c.present);
        EXPECT_EQ(p.ringed, !c.present);
        EXPECT_EQ(p.pclass, "J");
    }
}

TEST(MoonsAndRings, MoonMassIsCappedAtHalfThePlanets) {
    struct Case {
        long double planetmass;
        double moonmass;
    };
    const Case cases[] = {{0.01L, 0.005}, {0.1L, 0.009}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "planet mass " << static_cast<double>(c.planetmass));
        OnePlanet f = oneplanet(kClassH, c.planetmass, 2);
        const Planet& p = runmoons(f, {
                                          5, 1,        // one D moon (5 - 3 - 1), no F moon
                                          3, 2, 2, 2,  // orbit 3d6 = 6 radii
                                          6, 6, 6,     // mass 0.009 before the cap
                                          3, 3,        // density number 6
                                      });
        ASSERT_EQ(p.nummoons, 1);
        EXPECT_DOUBLE_EQ(static_cast<double>(p.moons[1].mass), c.moonmass);
    }
}

// A later moon on an earlier moon's orbit is lost, even a D moon in the ring zone;
// the earlier one stays.
TEST(MoonsAndRings, SharedOrbitLosesTheLaterMoon) {
    OnePlanet f = oneplanet(kClassF, 1.5L, 2);
    const Planet& p = runmoons(f, {
                                      6, 1,                       // four D moons, no F moon
                                      3, 1, 2, 2, 1, 1, 1, 3, 3,  // at 5 radii
                                      4, 2, 2, 1, 1, 1, 1, 3, 3,  // at 5 radii
                                      1, 1, 1, 1, 1, 3, 3,        // at 1 radius
                                      2, 1, 1, 1, 1, 3, 3,        // at 1 radius
                                  });
    ASSERT_EQ(p.nummoons, 4);
    EXPECT_EQ(p.moons[2].orbradii, 5);
    EXPECT_TRUE(p.moons[1].present);
    EXPECT_FALSE(p.moons[2].present);
    EXPECT_TRUE(p.moons[3].present);
    EXPECT_FALSE(p.moons[4].present);
}

// The rolls can give a giant more than 29 moons: the list grows and keeps them all.
TEST(MoonsAndRings, EveryRolledMoonIsKeptBeyond29) {
    OnePlanet f = oneplanet(kClassJ, 9000, 3, -100, 4);
    f.cur.planetcount = 13;
    std::vector<int> rolls = {6, 6, 6, 6, 6};  // 15 D, 7 F, 7 G, 7 K moons
    auto add = [&](int count, std::vector<int> moonrolls) {
        for (int i = 0; i < count; ++i)
            rolls.insert(rolls.end(), moonrolls.begin(), moonrolls.end());
    };
    add(15, {6, 6, 1, 1, 1, 1, 1});          // D at 70 radii
    add(7, {6, 6, 1, 1, 1, 1, 1});           // F
    add(7, {6, 6, 1, 1, 1, 1, 1, 1, 1, 1});  // G
    add(7, {6, 6, 1, 1, 1, 1, 1, 1, 1});     // K: heated to -60, stays K on a 1
    const Planet& p = runmoons(f, rolls);
    ASSERT_EQ(p.nummoons, 36);
    ASSERT_EQ(p.moons.size(), 37u);
    EXPECT_EQ(p.moons[29].mclass, "G");
    const moon& last = p.moons[36];
    EXPECT_EQ(last.mclass, "K");
    EXPECT_EQ(last.orbradii, 70);
    EXPECT_EQ(last.day, kLockedDay);
    EXPECT_TRUE(last.heated);
    EXPECT_EQ(last.surftemp, -60);
    EXPECT_EQ(last.density, kDensity1);
    EXPECT_TRUE(p.moons[1].present);
    for (std::size_t j = 2; j <= 36; ++j) EXPECT_FALSE(p.moons[j].present) << "moon " << j;
    EXPECT_EQ(p.pclass, "T");
}

}  // namespace
}  // namespace orrinth
