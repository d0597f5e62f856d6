// The one sweep over seeded systems: every invariant of the generated stars,
// planets, moons and environments, and of the readout a reader relies on, held
// once. ORRINTH_SWEEP_SYSTEMS sets the number of systems.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

#include "bodychecks.h"
#include "flow/generation.h"
#include "planets/zones.h"
#include "readoutparse.h"
#include "stars/geometry.h"

namespace orrinth {
namespace {

using testing::BodyTally;
using testing::checkbody;
using testing::leadingnumber;
using testing::ReadoutBlock;

int sweepsize() {
    // The variable is read with atoi, so a value it cannot read gives 0 systems, and then the
    // closing planets check fails.
    const char* env = std::getenv("ORRINTH_SWEEP_SYSTEMS");
    return env != nullptr ? std::atoi(env) : 100000;
}

// Classes each zone's table can give; "J" also comes from the innermost-giant rule.
bool classallowed(int zone, int classno) {
    // Entry 0 is empty so a zone can index the table directly, and any zone outside 1 to 4 is
    // refused.
    static const std::set<int> kByZone[5] = {
        {},
        {kClassY, kClassD, kClassF, kClassK, kClassJ, kClassH},
        {kClassG, kClassF, kClassH, kClassD, kClassL, kClassJ, kClassM},
        {kClassD, kClassF, kClassJ, kClassH, kClassG, kClassL, kClassK},
        {kClassD, kClassF, kClassG, kClassJ},
    };
    return zone >= 1 && zone <= 4 && kByZone[zone].count(classno) > 0;
}

// A readout number is the value rounded to `decimals` places.
void expectshown(const std::string& shown, long double value, int decimals,
                 const std::string& what) {
    // Half a unit in the last shown place, widened a little for rounding, plus a tiny share of the
    // value itself. For example, 2 decimals allow about 0.0050005 for a small value.
    const long double tolerance =
        0.5L * std::pow(10.0L, -decimals) * 1.0001L + 1e-9L * std::fabs(value);
    EXPECT_LE(std::fabs(leadingnumber(shown) - value), tolerance) << what << ": " << shown;
}

// What the sweep has seen, so that it cannot pass on systems that never
// exercise a rule.
struct Seen {
    int stars = 0;
    int planets = 0;
    int belts = 0;
    int tplanets = 0;
    int heated = 0;
    int ringed = 0;
    // Counted once per star that has orbits, in a multi-star system with companion separations.
    int pruned = 0;  // stars of a system with companion bands
    int maxmoons = 0;
    BodyTally bodies;
};

// Holds Seen by reference, so its const methods can still add to the counts.
struct Checker {
    const Generation& s;
    std::uint64_t seed;
    Seen& seen;

    std::string where(int k, int slot) const {
        return "seed " + std::to_string(seed) + " star " + std::to_string(k) + " slot " +
               std::to_string(slot);
    }

    // The readout fields that planets and moons share: mass to 3 places, diameter, gravity and
    // density to 2, pressure to 1, and surface temperature as an exact whole number.
    void body(const ReadoutBlock& block, long double mass, long double diameter,
              long double gravity, long double density, long double pressure, int surftemp,
              const std::string& hydro, const std::string& life, const std::string& w) const {
        expectshown(block.get("Mass"), mass, 3, w);
        expectshown(block.get("Diameter"), diameter, 2, w);
        expectshown(block.get("Gravity"), gravity, 2, w);
        expectshown(block.get("Density"), density, 2, w);
        expectshown(block.get("Atmospheric Pressure (sea level)"), pressure, 1, w);
        EXPECT_EQ(leadingnumber(block.get("Surface Temp")), surftemp) << w;
        EXPECT_EQ(block.get("Hydrosphere"), hydro) << w;
        EXPECT_EQ(block.get("Life"), life) << w;
    }

    // Every rolled moon, present or not.
    void moonchecks(const Planet& p, const moon& m, const std::string& w) const {
        // Moon densities, which leave out kDensity03 although hand-made planets may use it.
        static const std::set<long double> kMoonDensities = {kDensity02, kDensity05, kDensity066,
                                                             kDensity1, kDensity15};
        EXPECT_GE(m.orbradii, 1) << w;
        EXPECT_LE(m.orbradii, 70) << w;
        EXPECT_LE(m.mass, p.mass / 2) << w;
        EXPECT_GT(m.mass, 0) << w;
        EXPECT_EQ(m.day, kLockedDay) << w;
        EXPECT_EQ(m.mclass, classletter(m.classno)) << w;
        EXPECT_NE(m.classno, kClassJ) << w;
        EXPECT_NE(m.classno, kClassT) << w;
        EXPECT_TRUE(kMoonDensities.count(m.density)) << w;
        // A moon within 2 of its planet may be present only if it is of class D.
        if (m.orbradii <= 2 && m.classno != kClassD) {
            EXPECT_FALSE(m.present) << w;
        }
        // Heated moons are counted whether or not they are present.
        if (m.heated) ++seen.heated;
        if (!m.present) return;
        checkbody(m, true, seen.bodies, w);
        EXPECT_NEAR(static_cast<double>(m.diameter),
                    std::cbrt(static_cast<double>(m.mass / m.density)), 1e-9)
            << w;
    }

    void planetchecks(int k, int slot, const Planet& p) const {
        const std::string w = where(k, slot);
        const starrec& star = s.sys.stars[static_cast<std::size_t>(k)];
        const ZoneLimits& lim = star.limits;
        EXPECT_TRUE(classallowed(p.zone, p.classno)) << w << " class " << p.classno;
        // The orbit must lie above the zone's lower limit and at or below the next limit, so lim
        // must hold an entry at zone + 1.
        EXPECT_GT(p.orbdist, lim[static_cast<std::size_t>(p.zone)]) << w;
        EXPECT_LE(p.orbdist, lim[static_cast<std::size_t>(p.zone) + 1]) << w;
        static const int kBase[5] = {0, 350, 10, -100, -200};
        EXPECT_EQ(p.basetemp, kBase[p.zone]) << w;
        // The year is sqrt(orbdist³ / star mass). For example, orbit 4 around mass 1 gives year 8,
        // with a tolerance relative to the year.
        EXPECT_NEAR(static_cast<double>(p.year),
                    std::sqrt(std::pow(static_cast<double>(p.orbdist), 3) / star.mass),
                    1e-9 * static_cast<double>(p.year))
            << w;
        EXPECT_NEAR(static_cast<double>(p.diameter),
                    std::cbrt(static_cast<double>(p.mass / p.density)), 1e-9)
            << w;
        EXPECT_NEAR(static_cast<double>(p.gravity), static_cast<double>(p.diameter * p.density),
                    1e-9)
            << w;
        EXPECT_NE(p.classno, kClassT) << w;
        // "T" is only a shown class: the planet must be of class J and ringed. Every other planet
        // shows its class letter.
        if (p.pclass == "T") {
            ++seen.tplanets;
            EXPECT_EQ(p.classno, kClassJ) << w;
            EXPECT_TRUE(p.ringed) << w;
        } else {
            EXPECT_EQ(p.pclass, classletter(p.classno)) << w;
        }
        if (p.ringed) ++seen.ringed;
        EXPECT_GT(p.mass, 0) << w;
        EXPECT_GT(p.diameter, 0) << w;
        EXPECT_GE(p.day, 1) << w;
        checkbody(p, false, seen.bodies, w);
        // At least 30 moon entries, and room for moons 1 to nummoons.
        ASSERT_GE(p.moons.size(), 30u) << w;
        ASSERT_GE(p.moons.size(), static_cast<std::size_t>(p.nummoons) + 1) << w;
        seen.maxmoons = std::max(seen.maxmoons, p.nummoons);
        for (int j = 1; j <= p.nummoons; ++j) {
            moonchecks(p, p.moons[static_cast<std::size_t>(j)], w + " moon " + std::to_string(j));
        }
    }

    // Companion bands: separations between the first star of a group and the others.
    bool inband(long double d) const {
        // A distance is in a band when it lies within a factor of 3 of the separation between a
        // group's first star and another member. For example, a separation of 60 makes the band
        // (20, 180).
        const GeometryInfo& info = geometryinfo(s.sys.geometry);
        for (int g = 0; g < info.numsystems; ++g) {
            const StarGroup& grp = info.groups[static_cast<std::size_t>(g)];
            for (int m = 1; m < grp.count; ++m) {
                const int other = grp.members[static_cast<std::size_t>(m)];
                const long double sep = s.sys.separation(pairof(grp.members[0], other));
                if (sep / 3 < d && d < 3 * sep) return true;
            }
        }
        return false;
    }

    void star(int k) const {
        // passes are indexed from 0, while stars and planettexts are indexed from 1.
        const StarPass& pass = s.passes[static_cast<std::size_t>(k) - 1];
        const PlanetList& list = pass.planetlist;
        std::vector<ReadoutBlock> blocks;
        std::string error;
        ASSERT_TRUE(
            testing::parsereadout(s.planettexts[static_cast<std::size_t>(k)], blocks, error))
            << where(k, 0) << ": " << error;
        // b walks the readout blocks in order alongside the slots, and planetno counts only
        // present planets.
        std::size_t b = 0;
        int planetno = 1;
        const int numorbits = pass.numorbits;
        ++seen.stars;
        if (numorbits > 0) {
            ASSERT_EQ(list.size(), static_cast<std::size_t>(numorbits) + 1) << where(k, 0);
            EXPECT_TRUE(std::set<std::string>({"Thin", "Standard", "Thick"})
                            .count(oortcloudtext(pass.oortcloud)))
                << where(k, 0);
            if (s.sys.numstars > 1 && !companionseparations(s.sys).empty()) ++seen.pruned;
        }
        for (int i = 1; i <= numorbits; ++i) {
            const Planet& p = list[static_cast<std::size_t>(i)];
            const std::string w = where(k, i);
            if (i > 1) {
                // Orbits must grow strictly from slot to slot.
                EXPECT_GT(p.orbdist, list[static_cast<std::size_t>(i) - 1].orbdist) << w;
            }
            if (p.classno == kClassBelt) {
                ++seen.belts;
                EXPECT_FALSE(p.present) << w;
                EXPECT_EQ(p.pclass, "Asteroid Belt") << w;
            }
            // An absent slot, belts included, has no moons at all.
            if (!p.present) {
                EXPECT_EQ(p.nummoons, 0) << w;
                EXPECT_TRUE(p.moons.empty()) << w;
            }
            if (p.present) {
                ++seen.planets;
                // No planet may orbit inside a companion star's band.
                EXPECT_FALSE(inband(p.orbdist)) << w;
                planetchecks(k, i, p);
                ASSERT_LT(b, blocks.size()) << w;
                const ReadoutBlock& block = blocks[b++];
                // For example, the second present planet of star B reads "<starname> B 2". Belts
                // and empty slots take no number.
                EXPECT_EQ(block.name,
                          s.starname + starletterfor(k) + " " + std::to_string(planetno))
                    << w;
                EXPECT_EQ(block.get("Planetary Class"), p.pclass) << w;
                EXPECT_EQ(block.get("Ringed?"), p.ringed ? "Yes" : "No") << w;
                // The label keeps its trailing space, because splitfield cuts at ": ".
                expectshown(block.get("Orbital Distance "), p.orbdist, 0, w);
                // The year is kept in units that the readout shows as days, times 365.
                expectshown(block.get("Year (in Earth days)"), p.year * 365, 1, w);
                expectshown(block.get("Day (in Earth days)"), p.day, 1, w);
                body(block, p.mass, p.diameter, p.gravity, p.density, p.pressure, p.surftemp,
                     p.hydro, p.life, w);
                int moonno = 0;
                for (int j = 1; j <= p.nummoons; ++j) {
                    const moon& m = p.moons[static_cast<std::size_t>(j)];
                    if (!m.present) continue;
                    ASSERT_LT(b, blocks.size()) << w;
                    const ReadoutBlock& mb = blocks[b++];
                    // Moons are numbered by present moons only, so an absent moon leaves no gap.
                    EXPECT_EQ(mb.name, block.name + " Moon Number: " + std::to_string(++moonno));
                    EXPECT_EQ(mb.get("Moon Class"), m.mclass) << w;
                    EXPECT_EQ(leadingnumber(mb.get("Orbital Distance from Planet")), m.orbradii);
                    body(mb, m.mass, m.diameter, m.gravity, m.density, m.pressure, m.surftemp,
                         m.hydro, m.life, w + " moon " + std::to_string(j));
                }
                ++planetno;
            } else if (p.classno == kClassBelt) {
                ASSERT_LT(b, blocks.size()) << w;
                const ReadoutBlock& belt = blocks[b++];
                ASSERT_EQ(belt.kind, ReadoutBlock::Kind::belt) << w;
                expectshown(belt.fields[0].second, p.orbdist, 0, w);
            }
        }
        // Every block must belong to a slot, so the readout has no extra blocks at its end.
        EXPECT_EQ(b, blocks.size()) << where(k, 0) << ": readout has blocks of no slot";
    }

    std::string starletterfor(int k) const {
        static const char* kLetters[5] = {"", " A", " B", " C", " D"};
        // The first star of a single system has no letter. Otherwise stars read " A" to " D".
        return (k == 1 && s.sys.numsystems == 1) ? "" : kLetters[k];
    }
};

TEST(Sweep, EverySeededSystemKeepsTheReadersInvariants) {
    const int systems = sweepsize();
    int planets = 0;
    Seen seen;
    for (int i = 0; i < systems; ++i) {
        const auto seed = static_cast<std::uint64_t>(i);
        // Every combination of the three boxes in turn.
        const RegionFlags flags{(i & 1) != 0, (i & 2) != 0, (i & 4) != 0};
        const Generation s = generate({seed, 0, std::nullopt, flags, {}});
        const GeometryInfo& info = geometryinfo(s.sys.geometry);
        ASSERT_EQ(info.numstars, s.sys.numstars) << "seed " << seed;
        ASSERT_EQ(info.numsystems, s.sys.numsystems) << "seed " << seed;
        // One pass per star, which star(k) reads at k - 1.
        ASSERT_EQ(s.passes.size(), static_cast<std::size_t>(s.sys.numstars)) << "seed " << seed;
        const Checker checker{s, seed, seen};
        for (int k = 1; k <= s.sys.numstars; ++k) {
            checker.star(k);
            const StarPass& pass = s.passes[static_cast<std::size_t>(k) - 1];
            for (int n = 1; n <= pass.numorbits; ++n) {
                planets += pass.planetlist[static_cast<std::size_t>(n)].present ? 1 : 0;
            }
        }
        if (::testing::Test::HasFailure()) {
            // Stops at the first failing seed, so a broken rule is reported once and not for every
            // later system.
            FAIL() << "stopping at seed " << seed;
        }
    }
    EXPECT_GT(planets, systems);  // the sweep did look at planets
    // At the sizes the sweep runs at, it reaches every rule it checks.
    if (systems >= 3000) {
        // The minimum counts scale with each full 3000 systems. For example, 100000 systems give n
        // = 33, so more than 16500 belts are needed.
        const int n = systems / 3000;
        EXPECT_GT(seen.stars, 3000 * n);
        EXPECT_GT(seen.planets, 5000 * n);
        EXPECT_GT(seen.belts, 500 * n);
        EXPECT_GT(seen.tplanets, 500 * n);
        EXPECT_GT(seen.heated, 500 * n);
        EXPECT_GT(seen.ringed, 500 * n);
        EXPECT_GT(seen.pruned, 500 * n);
        EXPECT_GT(seen.maxmoons, 15);
        EXPECT_GT(seen.bodies.bodies, 10000 * n);
        EXPECT_GT(seen.bodies.longlists, 0);
        EXPECT_GT(seen.bodies.withlife, 20 * n);
    }
}

}  // namespace
}  // namespace orrinth
