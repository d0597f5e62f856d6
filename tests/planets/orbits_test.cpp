#include <gtest/gtest.h>

#include <vector>

#include "planets/steps.h"

namespace orrinth {
namespace {

TEST(OrbitalDistances, DoublingRuleFromSpacingAndOffset) {
    struct Case {
        int spacing;
        int offset;
        std::vector<long double> orbits;
    };
    const Case cases[] = {
        {3, 4, {4, 7, 10, 16, 28, 52, 100}},
        {6, 6, {6}},
        {1, 1, {1, 2, 3, 5, 9}},
        {6, 2, {2, 8, 14, 26, 50, 98, 194, 386, 770, 1538}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "spacing " << c.spacing << ", offset " << c.offset);
        CurrentStar cur;
        cur.numorbits = static_cast<int>(c.orbits.size());
        Dice dice = Dice::scripted({c.spacing, c.offset});
        PlanetList planets;
        orbitaldistances(dice, cur, planets);
        EXPECT_EQ(dice.reseeds(), 1u);
        EXPECT_EQ(dice.remaining(), 0u);
        ASSERT_EQ(planets.size(), c.orbits.size() + 1);
        for (std::size_t n = 1; n < planets.size(); ++n) {
            EXPECT_EQ(planets[n].orbdist, c.orbits[n - 1]) << "slot " << n;
        }
    }
}

// One list serves every star: nothing of an earlier star may show through.
TEST(OrbitalDistances, StartsFromBlankSlots) {
    PlanetList planets(9);
    planets[2].classno = kClassBelt;
    planets[2].present = true;
    planets[3].nummoons = 4;
    planets[3].moons.resize(30);
    CurrentStar cur;
    cur.numorbits = 3;
    Dice dice = Dice::scripted({2, 5});
    orbitaldistances(dice, cur, planets);
    EXPECT_EQ(planets[2].classno, 0);
    EXPECT_FALSE(planets[2].present);
    EXPECT_EQ(planets[3].nummoons, 0);  // its moon entries stay, unread
    EXPECT_EQ(planets[3].orbdist, 9);

    // A longer list than the star needs keeps its slots for a later star.
    cur.numorbits = 1;
    dice = Dice::scripted({1, 1});
    orbitaldistances(dice, cur, planets);
    EXPECT_EQ(planets.size(), 9u);
    EXPECT_EQ(planets[1].orbdist, 1);
}

}  // namespace
}  // namespace orrinth
