/*
 * Checks asteroidbelts on star layouts written one letter per slot. slotsfrom turns the letters
 * and diameters into a PlanetList, and asteroidbelts rewrites that list using the case's scripted
 * dice. lettersof then reads the list back, checking that each belt holds no planet and carries
 * the Asteroid Belt class name. Every case must use all its scripted rolls and reseed exactly
 * once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "planets/steps.h"

namespace orrinth {
namespace {

// Slots as letters: 'J' giant, 'D' small planet, 'j' class J without a planet,
// 'B' belt, '-' empty. Diameters of slot 1 upward.
PlanetList slotsfrom(const std::string& slots, const std::vector<long double>& diameters) {
    // Slot 0 is left unused so that letter n of the string sits at index n.
    PlanetList planets(slots.size() + 1);
    for (std::size_t n = 1; n <= slots.size(); ++n) {
        Planet& p = planets[n];
        const char c = slots[n - 1];
        p.present = c == 'J' || c == 'D';
        // 'J' and 'j' share class J and differ only in present; any other letter leaves class 0.
        p.classno = c == 'J' || c == 'j' ? kClassJ : c == 'D' ? kClassD : c == 'B' ? kClassBelt : 0;
        p.pclass = classletter(p.classno);
        // Slots past the given diameters get 0.
        p.diameter = n - 1 < diameters.size() ? diameters[n - 1] : 0;
    }
    return planets;
}

std::string lettersof(const PlanetList& planets) {
    std::string out;
    for (std::size_t n = 1; n < planets.size(); ++n) {
        const Planet& p = planets[n];
        if (p.classno == kClassBelt) {
            EXPECT_FALSE(p.present) << "slot " << n;
            EXPECT_EQ(p.pclass, "Asteroid Belt") << "slot " << n;
            out += 'B';
        } else if (p.classno == kClassJ) {
            out += p.present ? 'J' : 'j';
        } else {
            out += p.present ? 'D' : '-';
        }
    }
    return out;
}

TEST(AsteroidBelts, GiantChoiceAndSandwich) {
    struct Case {
        const char* what;
        std::string slots;
        std::vector<long double> diameters;
        std::vector<int> rolls;
        std::string after;
        int numorbits = 0;  // 0: every slot; fewer leaves stale slots beyond the last
    };
    // In these cases a slot just inside a lone giant becomes a belt even when empty, and the
    // giants' diameters decide which slots are checked. A slot between two giants stays on a roll
    // of 4 and breaks up on 5 or 6.
    const Case cases[] = {
        {"one slot", "J", {9}, {}, "J"},
        {"only giant innermost", "JDD", {9, 1, 1}, {}, "JDD"},
        {"inside a lone giant, even empty", "DD-JD", {1, 1, 0, 9, 1}, {}, "DDBJD"},
        {"each giant against the one before",
         "DDJDJDJD",
         {1, 1, 10, 1, 4, 1, 6, 1},
         {1, 1},
         "DDJDJBJD"},
        {"sandwich on 4 stays", "DDJDJ", {1, 1, 9, 1, 4}, {4}, "DBJDJ"},
        {"sandwich on 5 breaks up", "DDJDJ", {1, 1, 9, 1, 4}, {5}, "DBJBJ"},
        {"sandwich on 6 breaks up", "DDJDJ", {1, 1, 9, 1, 4}, {6}, "DBJBJ"},
        {"larger outer giant", "DDJDJ", {1, 1, 4, 1, 9}, {1}, "DDJBJ"},
        {"last slot is never sandwiched", "DDJDJ", {1, 1, 9, 1, 9}, {}, "DBJDJ", 4},
        {"last slot can be the giant", "DDDJ", {1, 1, 1, 9}, {}, "DDBJ"},
        // A neighbour counts by its class code even without a planet.
        {"empty giant slot as neighbour", "BjDJDJD", {0, 0, 1, 5, 1, 6, 1}, {5, 1}, "BjBJBJD"},
    };
    for (const Case& c : cases) {
        PlanetList planets = slotsfrom(c.slots, c.diameters);
        CurrentStar cur;
        // A numorbits below the string length puts the outer slots out of reach, so they keep
        // their letters.
        cur.numorbits = c.numorbits > 0 ? c.numorbits : static_cast<int>(c.slots.size());
        Dice dice = Dice::scripted(c.rolls);
        asteroidbelts(dice, cur, planets);
        EXPECT_EQ(lettersof(planets), c.after) << c.what;
        EXPECT_EQ(dice.remaining(), 0u) << c.what;
        EXPECT_EQ(dice.reseeds(), 1u) << c.what;
    }
}

}  // namespace
}  // namespace orrinth
