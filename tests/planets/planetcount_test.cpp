#include "planets/planetcount.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "planets/perstarloop.h"

namespace orrinth {
namespace {

TEST(PlanetCount, ModifierFromRegionNebulaAndAge) {
    struct Case {
        RegionFlags flags;
        bool nebula;
        std::int64_t age;
        int mod;
    };
    const Case cases[] = {
        {{}, false, 0, 0},
        {{true, true, true}, false, 0, 1},
        {{false, true, false}, false, 0, -2},
        {{false, false, false}, true, 0, 2},
        {{false, false, true}, true, 0, 2},  // a nebula of its own never counts twice
        {{}, false, 999999, 0},
        {{}, false, 1000000, -5},
        {{false, true, false}, false, 1000000, -7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(planetmodifier(c.flags, c.nebula, c.age), c.mod)
            << c.flags.coreregion << c.flags.darkregion << c.flags.nearnova << c.nebula << c.age;
    }
}

TEST(PlanetCount, BaseCountByStarType) {
    struct Case {
        int type;
        std::vector<int> rolls;
        int count;
    };
    const Case cases[] = {
        {kStarM, {1, 1}, 4},
        {kStarG, {6, 6}, 14},
        {kStarF, {1, 1}, 5},
        {kStarB, {1, 1, 1}, 1},
        {kFGiant, {1, 1, 1}, 1},
        {kAGiant, {6, 6, 6}, 17},
        {kMRedgiant, {6, 6, 6}, 19},
        {kDWhiteDwarf, {}, 0},
        {kOGiant, {}, 0},
        {kBSupergiant, {}, 0},
        {0, {}, 0},
    };
    for (const Case& c : cases) {
        Dice dice = Dice::scripted(c.rolls);
        EXPECT_EQ(basecount(dice, c.type), c.count) << c.type;
        EXPECT_EQ(dice.remaining(), 0u) << c.type;
    }
}

// A star without planets still rolls its count, but no planetary step runs.
TEST(PlanetLoop, StarWithoutPlanetsRunsNoStep) {
    StarSystem sys;
    sys.numstars = 1;
    sys.numsystems = 1;
    sys.stars[1].startype = kStarG;
    sys.stars[1].noplanets = true;
    CurrentStar cur;
    PlanetList planets(3);
    planets[1].classno = kClassJ;
    Dice dice = Dice::scripted({6, 6});
    std::vector<StarPass> passes, spare;
    planetloop(dice, sys, cur, {}, planets, passes, spare);
    ASSERT_EQ(passes.size(), 1u);
    EXPECT_EQ(passes[0].numorbits, 0);
    EXPECT_EQ(passes[0].planetcount, 0);
    EXPECT_EQ(starletter(1, sys.numsystems), "");
    EXPECT_EQ(dice.remaining(), 0u);
    EXPECT_EQ(dice.reseeds(), 0u);
    // The pass took the untouched list.
    ASSERT_EQ(passes[0].planetlist.size(), 3u);
    EXPECT_EQ(passes[0].planetlist[1].classno, kClassJ);
}

// A stellar phenomenon keeps its spectral code but gets no planets; each star's own
// flag decides, not the one the stellar generator left from its last star. A star in
// a separate system still gets its own pass and letter.
TEST(PlanetLoop, OnlyTheStarWithoutTheFlagGetsPlanetsInEitherOrder) {
    for (const int flagged : {1, 2}) {
        StarSystem sys;
        sys.numstars = 2;
        sys.numsystems = 2;
        sys.geometry = 3;
        sys.separation(StarPair::AB) = 700;
        for (int k = 1; k <= 2; ++k) {
            starrec& star = sys.stars[static_cast<std::size_t>(k)];
            star.startype = kStarG;
            star.noplanets = k == flagged;
            star.mass = 1;
            star.limits = {0, 0.25, 0.78, 1.3, 20, 40};
        }
        sys.noplanets = flagged == 2;
        CurrentStar cur;
        PlanetList planets;
        Dice dice = Dice::seeded(7);
        std::vector<StarPass> passes, spare;
        planetloop(dice, sys, cur, {}, planets, passes, spare);
        ASSERT_EQ(passes.size(), 2u);
        EXPECT_EQ(passes[static_cast<std::size_t>(flagged) - 1].numorbits, 0) << flagged;
        EXPECT_GE(passes[static_cast<std::size_t>(2 - flagged)].numorbits, 4) << flagged;
        EXPECT_EQ(starletter(1, sys.numsystems), " A");
        EXPECT_EQ(starletter(2, sys.numsystems), " B");
    }
}

}  // namespace
}  // namespace orrinth
