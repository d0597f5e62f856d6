/*
 * Tests rollstar by feeding it scripted dice and comparing the star record it writes. The roll
 * helper runs rollstar for star k, insists every scripted roll is used, and returns sys.stars[k],
 * so each script must match rollstar's rolls exactly. The rolls go in order: a subclass die, 3d6
 * for main sequence or not, 2d6 for the class, then age dice, and for non-main-sequence stars the
 * giant table and possibly the phenomenon table. The tests cover each dwarf row, each giant row,
 * each phenomenon, flags that must not carry over to the next star, and how stardetails formats a
 * star.
 */
#include <gtest/gtest.h>

#include <vector>

#include "readout/stardetails.h"
#include "stars/stellartype.h"

namespace orrinth {
namespace {

// Takes the first list by value and returns it with the second appended, so nested calls build a
// whole script in one expression.
std::vector<int> concat(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Checking that no rolls remain makes a script that is too long or too short fail, which pins down
// exactly how many dice each row rolls.
starrec roll(const std::vector<int>& rolls, StarSystem& sys, int k = 1) {
    Dice dice = Dice::scripted(rolls);
    rollstar(dice, sys, k);
    EXPECT_EQ(dice.remaining(), 0u) << "every scripted roll is used";
    return sys.stars[static_cast<std::size_t>(k)];
}

// Traced: subclass die 1 gives "0", 3d6 = 3 is main sequence, class 2d6 = 9 is G, and age 2d6 = 6
// gives 600000, which stardetails prints as 6 billion years.
TEST(RollStar, AG0DwarfHasItsRowAndTexts) {
    StarSystem sys;
    // subclass 0; main sequence 3d6 = 3; class 2d6 = 9 (G); age 2d6 = 6 -> 600000
    const starrec star = roll({1, 1, 1, 1, 3, 6, 3, 3}, sys);
    EXPECT_EQ(star.desc, "Type G0 V Main Sequence Dwarf");
    EXPECT_EQ(star.colour, "Yellow");
    EXPECT_EQ(star.startype, kStarG);
    EXPECT_EQ(star.age, 600000);
    EXPECT_EQ(star.limits, (ZoneLimits{0, 0.25, 0.78, 1.3, 20, 40}));
    EXPECT_EQ(star.mass, 1);
    EXPECT_EQ(star.bright, 1);
    EXPECT_FALSE(star.noplanets);
    // Star 1 is printed tab-separated, and age units of 100000 read as one billion years.
    EXPECT_EQ(stardetails(star, 1), "Colour: Yellow\tBrightness: 1\tMass: 1\tAge: 6 billion years");
}

// Each script is subclass die, 6 6 5 (3d6 = 17, still main sequence), the class dice, then
// all-ones age dice; the number of age dice differs between rows and must match what rollstar
// rolls for that row, or the helper's remaining check fails.
TEST(RollStar, EveryDwarfRowByClassAndSubclass) {
    struct Row {
        std::vector<int> classdice;  // 2d6
        int subclassroll;            // 1 -> "0", 2 -> "5"
        std::vector<int> agedice;    // all ones: the formula's smallest age
        const char* desc;
        int code;
        const char* colour;
        double limit1, limit5, mass, bright;
        std::int64_t age;
    };
    // clang-format off
    const Row rows[] = {
        {{1, 1}, 1, {1, 1}, "Type M0 V Main Sequence Dwarf", 1, "Red", 0.03, 3.6, 0.3, 0.01, 400000},
        {{1, 6}, 2, {1, 1}, "Type M5 V Main Sequence Dwarf", 1, "Red", 0, 1.6, 0.2, 0.001, 400000},
        {{2, 6}, 1, {1, 1, 1}, "Type K0 V Main Sequence Dwarf", 2, "Orange", 0.16, 25.6, 0.8, 0.4, 300000},
        {{2, 6}, 2, {1, 1}, "Type K5 V Main Sequence Dwarf", 2, "Orange", 0.08, 14.4, 0.6, 0.1, 400000},
        {{3, 6}, 2, {1, 1}, "Type G5 V Main Sequence Dwarf", 3, "Yellow", 0.2, 32.4, 0.9, 0.6, 200000},
        {{4, 6}, 1, {1}, "Type F0 V Main Sequence Dwarf", 4, "Yellow-white", 0.66, 102, 1.6, 7, 100000},
        {{4, 6}, 2, {1}, "Type F5 V Main Sequence Dwarf", 4, "Yellow-white", 0.4, 68, 1.3, 2.5, 100000},
        {{5, 6}, 1, {1, 1}, "Type A0 V Main Sequence Dwarf", 5, "White", 1.8, 292, 2.7, 50, 20000},
        {{5, 6}, 2, {1}, "Type A5 V Main Sequence Dwarf", 5, "White", 0.8, 130, 1.8, 10, 50000},
        {{6, 6}, 1, {1, 1}, "Type B0 V Main Sequence Dwarf", 6, "Blue-white", 20, 12250, 17.5, 13000, 2000},
        {{6, 6}, 2, {1}, "Type B5 V Main Sequence Dwarf", 6, "Blue-white", 5.5, 2690, 8.2, 830, 30000},
    };
    // clang-format on
    for (const Row& row : rows) {
        // &row - rows is the row's index in the table.
        SCOPED_TRACE(::testing::Message() << "row " << &row - rows << ": " << row.desc);
        StarSystem sys;
        const starrec star =
            roll(concat(concat({row.subclassroll, 6, 6, 5}, row.classdice), row.agedice), sys);
        EXPECT_EQ(star.desc, row.desc);
        EXPECT_EQ(star.startype, row.code) << row.desc;
        EXPECT_EQ(star.colour, row.colour) << row.desc;
        EXPECT_EQ(star.limits[1], row.limit1) << row.desc;
        EXPECT_EQ(star.limits[5], row.limit5) << row.desc;
        EXPECT_EQ(star.mass, row.mass) << row.desc;
        EXPECT_EQ(star.bright, row.bright) << row.desc;
        EXPECT_EQ(star.age, row.age) << row.desc;
        EXPECT_FALSE(star.noplanets) << row.desc;
    }
}

// Not a main-sequence star: subclass 5, 3d6 = 18, an M class roll with its age, then
// the giant table.
const std::vector<int> kNotMainSequence = {
    2,        // subclass "5"
    6, 6, 6,  // 3d6 = 18: not main sequence
    1, 1,     // class 2d6 = 2: M
    1, 1,     // the dwarf's age 2d6, rolled before the giant table
};

// After kNotMainSequence, three giant dice choose a row that replaces the M spectral row, then
// all-ones age dice follow; only the white dwarf row sets noplanets.
TEST(RollStar, EveryGiantRowReplacesTheSpectralRow) {
    struct Row {
        std::vector<int> giantdice;
        std::vector<int> agedice;  // all ones
        const char* desc;
        int code;
        const char* colour;
        double limit4, limit5, mass, bright;
        std::int64_t age;
        bool noplanets;
    };
    // clang-format off
    const Row rows[] = {
        {{1, 1, 1}, {1}, "Type A subgiant", 7, "White", 450, 1440, 6, 1500, 400, false},
        {{3, 3, 3}, {1}, "Type A subgiant", 7, "White", 450, 1440, 6, 1500, 400, false},
        {{4, 3, 3}, {1, 1}, "Type D white dwarf", 8, "White", 0.63, 1.6, 0.8, 0.1, 200000, true},
        {{5, 3, 3}, {1}, "Type F giant", 9, "Yellow-white", 165, 580, 3.5, 250, 3000, false},
        {{6, 3, 3}, {1}, "Type A giant", 10, "White", 270, 900, 4.5, 800, 400, false},
        {{6, 4, 3}, {1}, "Type B giant", 11, "Blue-white", 8000, 2000, 10, 8000, 100, false},
        {{6, 5, 3}, {1, 1}, "Type O giant", 12, "Blue", 15500, 8100, 11, 15000, 20, false},
        {{6, 6, 3}, {1, 1}, "Type B supergiant", 13, "Blue-white", 4500, 12960, 18, 100000, 20, false},
        {{6, 6, 4}, {1, 1}, "Type M redgiant", 14, "Red", 1200, 4000, 10, 4000, 2000, false},
        {{6, 6, 5}, {6, 6}, "Type M redgiant", 14, "Red", 1200, 4000, 10, 4000, 3000, false},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "row " << &row - rows << ": " << row.desc);
        StarSystem sys;
        const starrec star =
            roll(concat(concat(kNotMainSequence, row.giantdice), row.agedice), sys);
        EXPECT_EQ(star.desc, row.desc);
        EXPECT_EQ(star.startype, row.code) << row.desc;
        EXPECT_EQ(star.colour, row.colour) << row.desc;
        EXPECT_EQ(star.limits[4], row.limit4) << row.desc;
        EXPECT_EQ(star.limits[5], row.limit5) << row.desc;
        EXPECT_EQ(star.mass, row.mass) << row.desc;
        EXPECT_EQ(star.bright, row.bright) << row.desc;
        EXPECT_EQ(star.age, row.age) << row.desc;
        EXPECT_EQ(star.noplanets, row.noplanets) << row.desc;
        // None of the giant rows may set the system's nebula flag.
        EXPECT_FALSE(sys.nebula);
    }
}

// The giant roll 6 6 6 leads to the phenomenon table; the star keeps the M5 spectral row's colour,
// brightness and age, with noplanets always set, and only the Planetary Nebula rows set
// sys.nebula. A third die follows some results and, in the rows shown, can add the turbulence
// text.
TEST(RollStar, PhenomenaKeepTheSpectralRollAndHaveNoPlanets) {
    struct Row {
        std::vector<int> dice;  // 2d6 and any further die
        const char* desc;
        bool nebula;
    };
    // clang-format off
    const Row rows[] = {
        {{1, 1, 1}, "Stellar Phenomenon: Black Hole!", false},
        {{1, 1, 2}, "Stellar Phenomenon: Black Hole! Severe subspace turbulence", false},
        {{1, 2}, "Stellar Phenomenon: Protostar!", false},
        {{2, 2}, "Stellar Phenomenon: Protostar!", false},
        {{2, 3, 3}, "Stellar Phenomenon: T Tauri Star!", false},
        {{2, 3, 4}, "Stellar Phenomenon: T Tauri Star! Severe subspace turbulence", false},
        {{3, 3}, "Stellar Phenomenon: Variable Star!", false},
        {{4, 4}, "Stellar Phenomenon: Variable Star!", false},
        {{4, 5}, "Stellar Phenomenon: Planetary Nebula!", true},
        {{5, 5}, "Stellar Phenomenon: Planetary Nebula!", true},
        {{5, 6, 3}, "Stellar Phenomenon: Neutron Star!", false},
        {{5, 6, 4}, "Stellar Phenomenon: Pulsar!", false},
        {{6, 6, 3}, "Stellar Phenomenon: Lazarus Star!", false},
        {{6, 6, 6}, "Stellar Phenomenon: Lazarus Star! Severe subspace turbulence", false},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "row " << &row - rows << ": " << row.desc);
        StarSystem sys;
        // Each script is kNotMainSequence, the giant roll 6 6 6, then the row's phenomenon dice.
        const starrec star = roll(concat(concat(kNotMainSequence, {6, 6, 6}), row.dice), sys);
        EXPECT_EQ(star.desc, row.desc);
        EXPECT_EQ(sys.nebula, row.nebula) << row.desc;
        EXPECT_TRUE(star.noplanets) << row.desc;
        EXPECT_EQ(star.startype, kStarM) << row.desc;
        EXPECT_EQ(star.colour, "Red") << row.desc;
        EXPECT_EQ(star.bright, 0.001) << row.desc;
        EXPECT_EQ(star.age, 400000) << row.desc;
    }
}

// Star 1 is a black hole with turbulence and no planets; star 2, rolled into the same system, must
// come out as a plain G0 dwarf with neither noplanets flag set.
TEST(RollStar, TurbulenceAndNoPlanetsDoNotCarryToTheNextStar) {
    StarSystem sys;
    roll(concat(concat(kNotMainSequence, {6, 6, 6}), {1, 1, 2}), sys, 1);
    const starrec next = roll({1, 1, 1, 1, 3, 6, 3, 3}, sys, 2);
    EXPECT_EQ(next.desc, "Type G0 V Main Sequence Dwarf");
    EXPECT_FALSE(next.noplanets);
    EXPECT_FALSE(sys.noplanets);
}

TEST(RollStar, StarDWritesItsDetailsWithSpacesInsteadOfTabs) {
    StarSystem sys;
    // F5 dwarf, age 1d6 = 2 -> 0.2 billion... x 100000 units = 2 billion years
    const starrec star = roll({2, 1, 1, 1, 4, 6, 2}, sys, 4);
    // Star 4's details start with two spaces and use double spaces between fields instead of tabs,
    // while star 3 uses tabs, and NumFormat{","} swaps only the decimal separator.
    EXPECT_EQ(stardetails(star, 4),
              "  Colour: Yellow-white  Brightness: 2.5  Mass: 1.3  Age: 2 billion years");
    EXPECT_EQ(stardetails(star, 3),
              "Colour: Yellow-white\tBrightness: 2.5\tMass: 1.3\tAge: 2 billion years");
    EXPECT_EQ(stardetails(star, 3, NumFormat{","}),
              "Colour: Yellow-white\tBrightness: 2,5\tMass: 1,3\tAge: 2 billion years");
}

TEST(RollStar, YoungestAgesReadInBillionsWithoutExponent) {
    StarSystem sys;
    // O giant with 2d6 = 2: 20 units = 0.0002 billion years
    const starrec star = roll(concat(kNotMainSequence, {6, 5, 3, 1, 1}), sys);
    EXPECT_EQ(stardetails(star, 1),
              "Colour: Blue\tBrightness: 15000\tMass: 11\tAge: 0.0002 billion years");
}

}  // namespace
}  // namespace orrinth
