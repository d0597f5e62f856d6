/*
 * Checks the star-geometry tables against their own rules. For each code 1 to 23, geometryinfo
 * must split stars 1..numstars among its groups with no star missing or repeated, list each
 * group's members in ascending order, and give summary-order values that are distinct and top out
 * at numsystems - 1; codes 0 and 24 give no systems. kStarPairs is checked so that pairof returns
 * the same pair for either star order, each key spells its two star letters, and pairexists turns
 * true at the pair's higher star. The separation accessor is checked to write through a non-const
 * system and read back through a const one.
 */
#include "stars/geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>

namespace orrinth {
namespace {

TEST(Geometry, EveryCodeSplitsItsStarsIntoItsSystemsAndListsEachSystemOnce) {
    for (int code = 1; code <= 23; ++code) {
        SCOPED_TRACE("geometry " + std::to_string(code));
        const GeometryInfo& info = geometryinfo(code);
        std::multiset<int> stars;
        std::set<int> order;
        // Groups are indexed from 0, and only the first numsystems of them are in use.
        for (int n = 0; n < info.numsystems; ++n) {
            const StarGroup& group = info.groups[static_cast<std::size_t>(n)];
            // An empty group would leave its stars unassigned, so this aborts the current code
            // before the membership checks run.
            ASSERT_GE(group.count, 1);
            for (int m = 0; m < group.count; ++m) {
                stars.insert(group.members[static_cast<std::size_t>(m)]);
            }
            // First star first: the zones and the readout label go by it.
            EXPECT_TRUE(std::is_sorted(group.members.begin(), group.members.begin() + group.count));
            order.insert(info.summaryorder[static_cast<std::size_t>(n)]);
        }
        std::multiset<int> all;
        // Comparing multisets catches a repeated star as well as a missing one.
        for (int k = 1; k <= info.numstars; ++k) all.insert(k);
        EXPECT_EQ(stars, all);
        EXPECT_EQ(static_cast<int>(order.size()), info.numsystems);
        // The empty check keeps rbegin from being read when a code has no systems.
        EXPECT_TRUE(order.empty() || *order.rbegin() == info.numsystems - 1);
    }
    EXPECT_EQ(geometryinfo(0).numsystems, 0);
    EXPECT_EQ(geometryinfo(24).numsystems, 0);
}

TEST(Geometry, EachPairOfStarsHasOneSeparationEitherWayRound) {
    std::set<int> seen;
    for (const PairInfo& pair : kStarPairs) {
        SCOPED_TRACE(std::string(pair.key));
        EXPECT_EQ(pairof(pair.a, pair.b), pair.pair);
        EXPECT_EQ(pairof(pair.b, pair.a), pair.pair);
        // The letters are looked up by star number in "?ABCD", so a = 1 and b = 2 spell "AB";
        // index 0 is never a real star.
        EXPECT_EQ(pair.key, std::string{"?ABCD"[pair.a]} + "?ABCD"[pair.b]);
        // A pair exists exactly from b stars on, and this checks the boundary on both sides.
        EXPECT_FALSE(pairexists(pair, pair.b - 1));
        EXPECT_TRUE(pairexists(pair, pair.b));
        seen.insert(static_cast<int>(pair.pair));
    }
    // kStarPairs must hold kPairCount distinct pairs.
    EXPECT_EQ(seen.size(), kPairCount);

    StarSystem sys;
    // The non-const separation gives a writable slot, and pairof(4, 2) must find the same BD slot
    // through the const overload.
    sys.separation(StarPair::BD) = 40;
    EXPECT_EQ(std::as_const(sys).separation(pairof(4, 2)), 40);
}

}  // namespace
}  // namespace orrinth
