#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "planets/env/environment.h"

namespace orrinth {
namespace {

std::vector<int> concat(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

CurrentStar gdwarf(int numorbits) {
    CurrentStar cur;
    cur.curtype = kStarG;
    cur.curage = 450000;
    cur.numorbits = numorbits;
    return cur;
}

moon satellite(int classno, long double mass, long double density) {
    moon m;
    m.present = true;
    m.classno = classno;
    m.mass = mass;
    m.density = density;
    m.diameter = std::cbrt(mass / density);
    m.gravity = m.diameter * density;
    m.day = kLockedDay;
    return m;
}

Planet earthlike(int classno) {
    Planet p;
    p.present = true;
    p.orbdist = 1;
    p.zone = 2;
    p.basetemp = 10;
    p.classno = classno;
    p.mass = 1;
    p.density = kDensity1;
    p.diameter = 1;
    p.gravity = 1;
    p.moons.resize(30);
    return p;
}

TEST(PlanetEnv, EveryStepInOrderForOnePresentPlanet) {
    PlanetList planets(4);
    planets[1].life = "untouched";  // not present
    planets[2] = earthlike(kClassM);
    planets[2].nummoons = 1;
    planets[2].moons[1].orbradii = 10;  // a large moon, mid band
    planets[2].moons[1].mass = 0.5L;
    planets[3] = earthlike(kClassM);  // beyond numorbits
    planets[3].life = "untouched";

    Dice dice = Dice::scripted(concat({
        {1, 2},           // tide bonus 2d6
        {1, 1, 1, 1, 1},  // day 5d6
        {3, 4},           // tilt d6 + 10
        {6, 6, 5, 5},     // Nitrogen 77, Oxygen 25 cut to 23
        {4, 2},           // pressure class 4, (2 + 6) x 10
        {3, 4, 2, 2},     // ocean roll 7: (2 + 2) x 10 percent
        {4, 4, 1, 2},     // tectmod 8 + 1 (large moon): Active, heat 2d6 + 3
        {2, 6, 3, 4},     // life: complex, 2d6 = 7
    }));
    planetenv(dice, gdwarf(2), OortCloud::standard, planets);

    const Planet& p = planets[2];
    EXPECT_EQ(p.day, 5 + 3);
    EXPECT_EQ(p.tilt, 14);
    ASSERT_EQ(p.numgases, 2);
    EXPECT_EQ(p.gases[1].gas, "Nitrogen");
    EXPECT_EQ(p.gases[2].percent, 23);
    EXPECT_EQ(p.pressclass, 4);
    EXPECT_EQ(p.pressure, 800);
    EXPECT_EQ(p.surftemp, 5 + 6);
    EXPECT_EQ(p.hydro, "40% Water");
    EXPECT_EQ(p.tectonic, "Active");
    EXPECT_EQ(p.terrain, (Terrain{TerrainKind::land, {130, 600, 130, 1, 29, 241}}));
    EXPECT_EQ(p.life, "Fishes, colony beings");
    EXPECT_EQ(dice.remaining(), 0u);
    EXPECT_EQ(dice.reseeds(), 1u);
    EXPECT_EQ(planets[1].life, "untouched");
    EXPECT_EQ(planets[3].life, "untouched");
}

TEST(MoonEnv, EveryStepInOrderWithTheMoonDifferences) {
    PlanetList planets(4);
    planets[1] = earthlike(kClassJ);
    Planet& p = planets[1];
    p.life = "planet untouched";
    p.nummoons = 3;
    // A heated D moon keeps its temperature.
    p.moons[1] = satellite(kClassD, 0.01L, kDensity066);
    p.moons[1].heated = true;
    p.moons[1].surftemp = 523;
    p.moons[2].tilt = 77;  // not present
    p.moons[3] = satellite(kClassM, 1, kDensity1);
    planets[2].nummoons = 1;  // not present: its moon is left alone
    planets[2].moons.resize(30);
    planets[2].moons[1] = satellite(kClassM, 1, kDensity1);
    planets[2].moons[1].tilt = 77;
    planets[3] = earthlike(kClassJ);  // present, but nummoons 0: its moon slots are left alone
    planets[3].moons[1] = satellite(kClassM, 1, kDensity1);
    planets[3].moons[1].tilt = 77;

    Dice dice = Dice::scripted(concat({
        // Moon 1 (D): tilt, pressure roll, tectmod 12 - 8: Dead.
        {1, 2},
        {3},
        {6, 6},
        // Moon 3 (M): tilt 2d6 x 10.
        {6, 1, 2},
        {1, 1, 1, 1},                 // Nitrogen 67, Oxygen 17
        {2, 3, 6},                    // trace r2 = 5: "Fluorine" 0.06
        {6, 6, 6, 6, 6, 6, 6, 6, 6},  // Neon 6, 6, then cut
        {6, 4},                       // pressroll 6 - 2 (locked day): class 4, 1000 mb
        {6, 6},                       // ocean roll 12: "100% Water"
        {2, 3, 1},                    // Hot spot, +1
        {5, 2},                       // Plants
    }));
    moonenv(dice, gdwarf(3), OortCloud::standard, planets);

    const moon& d = p.moons[1];
    EXPECT_EQ(d.tilt, 2);
    EXPECT_EQ(d.numgases, 0);
    EXPECT_EQ(d.gases[1].gas, "None");
    EXPECT_EQ(d.pressure, 0);
    EXPECT_EQ(d.surftemp, 523);
    EXPECT_EQ(d.hydro, "No Surface Liquids");
    EXPECT_EQ(d.tectonic, "Dead");
    EXPECT_EQ(d.terrain.kind, TerrainKind::na);
    EXPECT_EQ(d.life, "None");

    EXPECT_EQ(p.moons[2].tilt, 77);
    EXPECT_TRUE(p.moons[2].life.empty());

    const moon& m = p.moons[3];
    EXPECT_EQ(m.tilt, 30);
    ASSERT_EQ(m.numgases, 6);
    EXPECT_EQ(m.gases[3].gas, "Fluorine");
    EXPECT_EQ(m.pressclass, 4);
    EXPECT_EQ(m.pressure, 1000);
    EXPECT_EQ(m.surftemp, (10 - 5) * 2 + 1);
    EXPECT_EQ(m.hydro, "100% Water");
    EXPECT_EQ(m.tectonic, "Hot spot");
    EXPECT_EQ(m.terrain.kind, TerrainKind::na);
    EXPECT_EQ(m.life, "Plants");

    EXPECT_EQ(dice.remaining(), 0u);
    EXPECT_EQ(dice.reseeds(), 2u);
    EXPECT_EQ(p.life, "planet untouched");
    EXPECT_EQ(planets[2].moons[1].tilt, 77);
    EXPECT_EQ(planets[3].moons[1].tilt, 77);
    EXPECT_TRUE(planets[3].moons[1].life.empty());
}

TEST(MoonEnv, AFrigidLockedMoonStopsAtAbsoluteZeroAfterEveryRule) {
    PlanetList planets(2);
    planets[1] = earthlike(kClassJ);
    Planet& p = planets[1];
    p.zone = 4;
    p.basetemp = -200;
    p.nummoons = 1;
    p.moons[1] = satellite(kClassM, 1, kDensity1);

    Dice dice = Dice::scripted(concat({
        {6, 1, 2},  // tilt
        {1, 1, 6},  // frigid major gas: Hydrogen 60
        {6, 6, 6},
        {6, 6, 6},
        {6, 6, 6},
        {6, 6, 6},
        {6, 6, 6},
        {6, 6, 6},
        {6, 6, 6},           // Neon 6 each, up to 100
        {6, 4},              // pressroll 6 + 1 (frigid) - 2 (locked day): class 4
        {6, 6},              // ocean roll 12: "100% Water"
        {6, 6, 6, 6, 6, 6},  // 2d6 = 12: Very active, heat 4d6 = 24
    }));
    moonenv(dice, gdwarf(1), OortCloud::standard, planets);

    // (-200 - 5) doubled is -410, warmed to -386 by the tectonic heat: the
    // heat is added to the temperature the dice made, and only the result is
    // held at absolute zero (-273 + 24 would be -249).
    const moon& m = p.moons[1];
    EXPECT_EQ(m.tectonic, "Very active");
    EXPECT_EQ(m.surftemp, -273);
    EXPECT_EQ(m.life, "None");
    EXPECT_EQ(dice.remaining(), 0u);
}

TEST(EnvPasses, CountsBeyondTheListsAreSafe) {
    PlanetList planets(2);
    planets[1] = earthlike(kClassG);
    planets[1].nummoons = 40;  // more than the moon list holds
    planets[1].moons.resize(3);
    planets[1].moons[2] = satellite(kClassD, 0.01L, kDensity1);
    Dice dice = Dice::seeded(7);
    planetenv(dice, gdwarf(6), OortCloud::standard, planets);
    moonenv(dice, gdwarf(6), OortCloud::standard, planets);
    EXPECT_EQ(dice.reseeds(), 2u);
    EXPECT_EQ(planets[1].moons[2].terrain.kind, TerrainKind::na);
}

}  // namespace
}  // namespace orrinth
