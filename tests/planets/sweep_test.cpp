/*
 * Runs the whole generation for seeds 1 to 3000 and checks every star's planet list against rules
 * that must hold for any seed. For each seed it builds a Session, calls newgeneration, sets the
 * region flags from the seed, then calls generateplanets. That call hands each star's index and
 * the session to checkstar. checkstar and checkmoons check orbit order, zones, base temperatures,
 * companion gaps, classes and moons, and tally what they saw into Seen. The final thresholds make
 * the test fail if the seeds never reached a rule.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "flow/session.h"
#include "planets/zones.h"

namespace orrinth {
namespace {

// What the sweep has seen, so that it cannot pass on systems that never
// exercise a rule.
struct Seen {
    int stars = 0;
    int planets = 0;
    int belts = 0;
    int tplanets = 0;
    int heated = 0;
    int ringed = 0;
    int pruned = 0;  // systems with companion bands
    // This is the largest moon count on any one planet, not a total.
    int maxmoons = 0;
};

// Zone z covers orbits above l[z] up to and including l[z+1]. Orbits at or inside l[1], or beyond
// l[5], get 0.
int expectedzone(long double d, const ZoneLimits& l) {
    for (int z = 1; z <= 4; ++z) {
        if (d > l[static_cast<std::size_t>(z)] && d <= l[static_cast<std::size_t>(z) + 1]) return z;
    }
    return 0;
}

void checkmoons(const Planet& p, Seen& seen, const std::string& where) {
    static const std::set<long double> kMoonDensities = {kDensity02, kDensity05, kDensity066,
                                                         kDensity1, kDensity15};
    // Slot 0 of moons is unused, so a planet with n moons needs at least n + 1 entries. A failed
    // ASSERT here leaves only this helper.
    ASSERT_GE(p.moons.size(), 30u) << where;
    ASSERT_GE(p.moons.size(), static_cast<std::size_t>(p.nummoons) + 1) << where;
    seen.maxmoons = std::max(seen.maxmoons, p.nummoons);
    for (int j = 1; j <= p.nummoons; ++j) {
        const moon& m = p.moons[static_cast<std::size_t>(j)];
        const std::string at = where + " moon " + std::to_string(j);
        EXPECT_GE(m.orbradii, 1) << at;
        EXPECT_LE(m.orbradii, 70) << at;
        EXPECT_LE(m.mass, p.mass / 2) << at;
        EXPECT_GT(m.mass, 0) << at;
        EXPECT_EQ(m.day, kLockedDay) << at;
        EXPECT_EQ(m.mclass, classletter(m.classno)) << at;
        EXPECT_NE(m.classno, kClassJ) << at;
        EXPECT_NE(m.classno, kClassT) << at;
        EXPECT_TRUE(kMoonDensities.count(m.density)) << at;
        // Moons with an orbit radius of 2 or less are only kept when they are class D.
        if (m.orbradii <= 2 && m.classno != kClassD) {
            EXPECT_FALSE(m.present) << at;
        }
        if (m.heated) ++seen.heated;
    }
}

void checkstar(const Session& s, int k, Seen& seen) {
    const CurrentStar& cur = s.cur;
    const PlanetList& list = s.planetlist;
    ++seen.stars;
    // Stars without orbits have nothing to check, but they still count as seen.
    if (cur.numorbits == 0) return;
    const std::string star = "star " + std::to_string(k);
    // Slot 0 is unused, so the list holds one more entry than there are orbits.
    ASSERT_EQ(list.size(), static_cast<std::size_t>(cur.numorbits) + 1) << star;
    const std::set<std::string> clouds = {"Thin", "Standard", "Thick"};
    EXPECT_TRUE(clouds.count(oortcloudtext(s.sys.oortcloud))) << star;
    const std::vector<int> seps =
        s.sys.numstars > 1 ? companionseparations(s.sys) : std::vector<int>{};
    if (!seps.empty()) ++seen.pruned;
    // Base temperature by zone 1 to 4. Index 0 is unused, because absent slots are skipped before
    // this lookup.
    constexpr std::array<int, 5> kBaseTemp = {0, 350, 10, -100, -200};
    for (int n = 1; n <= cur.numorbits; ++n) {
        const Planet& p = list[static_cast<std::size_t>(n)];
        const std::string where = star + " slot " + std::to_string(n);
        if (n > 1) {
            EXPECT_GT(p.orbdist, list[static_cast<std::size_t>(n) - 1].orbdist) << where;
        }
        if (p.classno == kClassBelt) {
            ++seen.belts;
            EXPECT_FALSE(p.present) << where;
            EXPECT_EQ(p.pclass, "Asteroid Belt") << where;
        }
        if (!p.present) {
            EXPECT_EQ(p.nummoons, 0) << where;
            EXPECT_TRUE(p.moons.empty()) << where;
            continue;
        }
        ++seen.planets;
        EXPECT_EQ(p.zone, expectedzone(p.orbdist, cur.zonelimits)) << where;
        EXPECT_EQ(p.basetemp, kBaseTemp[static_cast<std::size_t>(p.zone)]) << where;
        // No planet may lie strictly between a third of a companion separation and three times it.
        for (int sep : seps) {
            EXPECT_FALSE(sep / 3.0L < p.orbdist && p.orbdist < 3.0L * sep)
                << where << " sep " << sep;
        }
        EXPECT_GE(p.classno, kClassD) << where;
        EXPECT_LE(p.classno, kClassY) << where;
        EXPECT_NE(p.classno, kClassT) << where;
        // "T" is the one label that does not match its class number. It only appears on ringed
        // class J planets.
        if (p.pclass == "T") {
            ++seen.tplanets;
            EXPECT_EQ(p.classno, kClassJ) << where;
            EXPECT_TRUE(p.ringed) << where;
        } else {
            EXPECT_EQ(p.pclass, classletter(p.classno)) << where;
        }
        if (p.ringed) ++seen.ringed;
        EXPECT_GT(p.mass, 0) << where;
        EXPECT_GT(p.diameter, 0) << where;
        checkmoons(p, seen, where);
    }
}

TEST(PlanetarySweep, InvariantsOverSeededSystems) {
    Seen seen;
    for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
        Session s(Dice::seeded(seed));
        newgeneration(s);
        // The moduli 2, 3 and 5 cycle through all eight flag combinations as the seed runs.
        s.flags.coreregion = seed % 2 == 0;
        s.flags.darkregion = seed % 3 == 0;
        s.flags.nearnova = seed % 5 == 0;
        generateplanets(s, [&](int k, const Session& session) { checkstar(session, k, seen); });
        // HasFailure stays true once any check fails, so the loop stops at the first bad seed and
        // reports it.
        if (::testing::Test::HasFailure()) FAIL() << "seed " << seed;
    }
    // Each seed yields at least one star, and some yield more.
    EXPECT_GT(seen.stars, 3000);
    EXPECT_GT(seen.planets, 5000);
    EXPECT_GT(seen.belts, 500);
    EXPECT_GT(seen.tplanets, 500);
    EXPECT_GT(seen.heated, 500);
    EXPECT_GT(seen.ringed, 500);
    EXPECT_GT(seen.pruned, 500);
    EXPECT_GT(seen.maxmoons, 15);
}

}  // namespace
}  // namespace orrinth
