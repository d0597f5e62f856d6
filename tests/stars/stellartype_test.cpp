/*
 * Tests stellartype, which rolls a whole star system from one Dice. It rolls 2d6 for the star
 * count, then each star with the same rolls rollstar takes, then, for more than one star, an
 * arrangement die giving the geometry and 2d6 for each pair's separation in the order AB, BC, AC,
 * AD, BD, CD. Pairs in the same group are close (sum × 10) and the others distant (sum × 100). The
 * reseed counts checked here go up by one at the start, one per star and one for the arrangement.
 * A seeded run of many generations cross-checks every result against the geometry tables.
 */
#include "stars/stellartype.h"

#include <gtest/gtest.h>

#include <vector>

#include "stars/geometry.h"

namespace orrinth {
namespace {

// Eight rolls giving a G0 main-sequence dwarf.
const std::vector<int> kG0Star = {
    1,        // subclass "0"
    1, 1, 1,  // 3d6 = 3: main sequence
    3, 6,     // class 2d6 = 9: G
    3, 3,     // age 2d6
};
// Thirteen rolls: an M dwarf row, then giant 6 6 6 and phenomenon 4 + 5 = 9, a Planetary Nebula
// with no planets.
const std::vector<int> kNebulaStar = {
    2,        // subclass "5"
    6, 6, 6,  // 3d6 = 18: not main sequence
    1, 1,     // class 2d6 = 2: M
    1, 1,     // the dwarf's age 2d6
    6, 6, 6,  // giant 3d6 = 18: a stellar phenomenon
    4, 5,     // phenomenon 2d6 = 9: Planetary Nebula
};

// The rolls of one generation: the star count dice, each star, then the rest.
std::vector<int> script(std::vector<int> countdice, int stars, const std::vector<int>& rest,
                        const std::vector<int>& star = kG0Star) {
    // Every star uses the same script, so a test changes only the count dice and what follows the
    // stars.
    for (int k = 0; k < stars; ++k) countdice.insert(countdice.end(), star.begin(), star.end());
    countdice.insert(countdice.end(), rest.begin(), rest.end());
    return countdice;
}

// From the cases: a 2d6 sum of 2 or 3 gives three stars, 4 to 7 one, 8 to 11 two, and 12 four.
TEST(StellarType, StarCountFollowsTheTwoDiceTable) {
    struct Case {
        std::vector<int> dice;
        int numstars;
    };
    const Case cases[] = {{{1, 1}, 3}, {{1, 2}, 3}, {{1, 3}, 1}, {{3, 4}, 1},
                          {{4, 4}, 2}, {{5, 6}, 2}, {{6, 6}, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "2d6 " << c.dice[0] << " + " << c.dice[1]);
        // Whatever the count, the arrangement and separation dice that follow are ones.
        Dice dice = Dice::scripted(script(c.dice, c.numstars, std::vector<int>(13, 1)));
        StarSystem sys;
        stellartype(dice, sys);
        EXPECT_EQ(sys.numstars, c.numstars);
    }
}

TEST(StellarType, DistantBinaryRollsItsSeparationByHundreds) {
    // 4 + 4 = 8 gives two stars; arrangement 4 gives geometry 3 with two systems, and 3 + 4 = 7
    // distant gives 700.
    Dice dice = Dice::scripted(script({4, 4}, 2, {4, 3, 4}));
    StarSystem sys;
    stellartype(dice, sys);
    EXPECT_EQ(sys.numstars, 2);
    EXPECT_EQ(sys.geometry, 3);
    EXPECT_EQ(sys.numsystems, 2);
    EXPECT_EQ(sys.separation(StarPair::AB), 700);
    EXPECT_EQ(dice.reseeds(), 4u);  // start, two stars, arrangement
    EXPECT_EQ(dice.remaining(), 0u);
}

TEST(StellarType, FourStarsRollTheirPairsInOrderWithTheirGroupsMultiplier) {
    // 6 + 6 gives four stars; each pair's 2d6 sum is multiplied by 10 or 100 depending on whether
    // geometry 11 puts the pair in one group.
    Dice dice = Dice::scripted(script({6, 6}, 4,
                                      {
                                          3,     // geometry 3 + 8 = 11: A+B / C+D
                                          1, 1,  // AB, close: 2 x 10
                                          1, 2,  // BC, distant: 3 x 100
                                          2, 2,  // AC, distant: 4 x 100
                                          3, 3,  // AD, distant: 6 x 100
                                          4, 4,  // BD, distant: 8 x 100
                                          6, 6,  // CD, close: 12 x 10
                                      }));
    StarSystem sys;
    stellartype(dice, sys);
    EXPECT_EQ(sys.geometry, 11);
    EXPECT_EQ(sys.numsystems, 2);
    EXPECT_EQ(sys.separation(StarPair::AB), 20);
    EXPECT_EQ(sys.separation(StarPair::BC), 300);
    EXPECT_EQ(sys.separation(StarPair::AC), 400);
    EXPECT_EQ(sys.separation(StarPair::AD), 600);
    EXPECT_EQ(sys.separation(StarPair::BD), 800);
    EXPECT_EQ(sys.separation(StarPair::CD), 120);
    // Start, four stars and the arrangement make six.
    EXPECT_EQ(dice.reseeds(), 6u);
}

TEST(StellarType, FourStarsAllCloseOrAllDistant) {
    struct Case {
        int arrangement;
        int geometry, numsystems, multiplier;
    };
    // Arrangement 1 gives geometry 9 with every pair close, and 14 gives geometry 22 with four
    // systems and every pair distant.
    for (const Case& c : {Case{1, 9, 1, 10}, Case{14, 22, 4, 100}}) {
        SCOPED_TRACE(::testing::Message() << "arrangement " << c.arrangement);
        Dice dice =
            Dice::scripted(script({6, 6}, 4, {c.arrangement, 1, 1, 1, 2, 2, 2, 3, 3, 4, 4, 6, 6}));
        StarSystem sys;
        stellartype(dice, sys);
        EXPECT_EQ(sys.geometry, c.geometry);
        EXPECT_EQ(sys.numsystems, c.numsystems);
        // The separations array holds the pairs in rolling order, so the sums 2, 3, 4, 6, 8 and 12
        // from the scripted dice appear unchanged apart from the multiplier.
        EXPECT_EQ((std::vector<int>(sys.separations.begin(), sys.separations.end())),
                  (std::vector<int>{2 * c.multiplier, 3 * c.multiplier, 4 * c.multiplier,
                                    6 * c.multiplier, 8 * c.multiplier, 12 * c.multiplier}));
    }
}

TEST(StellarType, ThreeStarsOfGeometryEight) {
    // 1 + 2 gives three stars; arrangement 5 is geometry 8, and the pairs roll AB 1 + 1 distant =
    // 200, BC 6 + 6 close = 120, AC 2 + 3 distant = 500.
    Dice dice = Dice::scripted(script({1, 2}, 3, {5, 1, 1, 6, 6, 2, 3}));
    StarSystem sys;
    stellartype(dice, sys);
    EXPECT_EQ(sys.geometry, 8);
    EXPECT_EQ(sys.separation(StarPair::AB), 200);
    EXPECT_EQ(sys.separation(StarPair::BC), 120);
    EXPECT_EQ(sys.separation(StarPair::AC), 500);
}

// With one star no arrangement or separation dice are rolled, so the old AB value and star 2's
// text stay, but nebula is cleared at the start of the generation.
TEST(StellarType, OneStarMakesNoArrangementRollAndKeepsStaleSeparations) {
    Dice dice = Dice::scripted(script({2, 2}, 1, {}));
    StarSystem sys;
    sys.separation(StarPair::AB) = 777;
    sys.nebula = true;
    sys.stars[2].desc = "left over";
    stellartype(dice, sys);
    EXPECT_EQ(sys.geometry, 1);
    EXPECT_EQ(sys.numsystems, 1);
    EXPECT_EQ(sys.separation(StarPair::AB), 777);
    EXPECT_FALSE(sys.nebula);
    // Only the start and the single star reseed.
    EXPECT_EQ(dice.reseeds(), 2u);
    EXPECT_EQ(dice.remaining(), 0u);
}

TEST(StellarType, APlanetaryNebulaStaysSetForTheRestOfTheGeneration) {
    // 4 + 4 gives two stars: the nebula star, the G0 star, then arrangement 1 and AB 1 + 1 close =
    // 20.
    std::vector<int> rolls = {4, 4};
    rolls.insert(rolls.end(), kNebulaStar.begin(), kNebulaStar.end());
    rolls.insert(rolls.end(), kG0Star.begin(), kG0Star.end());
    rolls.insert(rolls.end(), {1, 1, 1});
    Dice dice = Dice::scripted(rolls);
    StarSystem sys;
    stellartype(dice, sys);
    // Rolling the ordinary second star must not clear the nebula flag set by the first.
    EXPECT_TRUE(sys.nebula);
    EXPECT_TRUE(sys.stars[1].noplanets);
    EXPECT_FALSE(sys.stars[2].noplanets);
    EXPECT_EQ(sys.geometry, 2);
    EXPECT_EQ(sys.separation(StarPair::AB), 20);
}

TEST(StellarType, SeededGenerationsKeepGeometryAndSeparationsConsistent) {
    Dice dice = Dice::seeded(99);
    StarSystem sys;
    // Indexed by geometry code, so 24 slots cover 0 to 23.
    int geometriesSeen[24] = {};
    for (int i = 0; i < 20000; ++i) {
        stellartype(dice, sys);
        const GeometryInfo& info = geometryinfo(sys.geometry);
        ASSERT_EQ(info.numstars, sys.numstars);
        ASSERT_EQ(info.numsystems, sys.numsystems);
        ++geometriesSeen[sys.geometry];
        for (const PairInfo& pair : kStarPairs) {
            // Pairs involving stars beyond numstars hold values from earlier generations and are
            // skipped.
            if (!pairexists(pair, sys.numstars)) continue;
            const bool close = sharegroup(sys.geometry, pair.a, pair.b);
            const int sep = sys.separation(pair.pair);
            ASSERT_EQ(sep % (close ? 10 : 100), 0);
            ASSERT_GE(sep, close ? 20 : 200);
            ASSERT_LE(sep, close ? 120 : 1200);
        }
        for (int k = 1; k <= sys.numstars; ++k) {
            const starrec& star = sys.stars[static_cast<std::size_t>(k)];
            ASSERT_GE(star.startype, 1);
            ASSERT_LE(star.startype, 14);
            ASSERT_FALSE(star.desc.empty());
        }
    }
    for (int g = 1; g <= 23; ++g) EXPECT_GT(geometriesSeen[g], 0) << g;
}

}  // namespace
}  // namespace orrinth
