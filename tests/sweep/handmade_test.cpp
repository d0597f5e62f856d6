// The environment passes over hand-made systems: any class in any zone, masses
// far beyond what the generator makes, every star type, age and Oort cloud.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "bodychecks.h"
#include "core/dice.h"
#include "planets/currentstar.h"
#include "planets/env/environment.h"

namespace orrinth {
namespace {

using testing::BodyTally;
using testing::checkbody;

// The densities a hand-made body can take, and shape divides by each of them.
constexpr std::array<long double, 6> kDensities{kDensity02,  kDensity03, kDensity05,
                                                kDensity066, kDensity1,  kDensity15};
constexpr std::array<int, 9> kPlanetClasses{kClassD, kClassF, kClassG, kClassH, kClassJ,
                                            kClassK, kClassL, kClassM, kClassY};
// The same classes as for planets but without kClassJ, since the sweep never allows a moon of
// class J.
constexpr std::array<int, 8> kMoonClasses{kClassD, kClassF, kClassG, kClassH,
                                          kClassK, kClassL, kClassM, kClassY};
// Indexed by zone, with the same base temperatures per zone that the sweep's kBase requires of
// generated planets.
constexpr std::array<int, 5> kBaseTemps{0, 350, 10, -100, -200};
constexpr std::array<OortCloud, 3> kOortClouds{OortCloud::thin, OortCloud::standard,
                                               OortCloud::thick};

template <typename T, std::size_t N>
T pick(Dice& maker, const std::array<T, N>& from) {
    // The index stays below N only if randrange leaves out its upper end.
    return from[static_cast<std::size_t>(maker.randrange(0, static_cast<int>(N)))];
}

// Masses from a hundredth up to beyond 10000 Earth masses.
long double anymass(Dice& maker) {
    // A roll from d(100) scaled by a power of ten. For example, a roll of 37 with an exponent of
    // -2 gives 0.37.
    return maker.d(100) * std::pow(10.0L, maker.randrange(-3, 4));
}

// Ties diameter and gravity to mass and density the way the sweep checks them for generated
// bodies. For example, mass 8 and density 1 give diameter 2 and gravity 2.
template <typename Body>
void shape(Dice& maker, Body& body) {
    body.mass = anymass(maker);
    body.density = pick(maker, kDensities);
    body.diameter = std::cbrt(body.mass / body.density);
    body.gravity = body.diameter * body.density;
}

// A hand-made list: any class in any zone, any moons, some slots empty.
PlanetList makesystem(Dice& maker, int numorbits) {
    // Slot 0 is unused, so the list holds numorbits + 1 entries and slots run from 1 to numorbits.
    PlanetList planets(static_cast<std::size_t>(numorbits) + 1);
    for (int i = 1; i <= numorbits; ++i) {
        Planet& p = planets[static_cast<std::size_t>(i)];
        // Some slots are left absent, so the environment also meets empty slots, and the test
        // later requires their life to stay empty.
        p.present = maker.d(10) > 2;
        p.zone = maker.d(4);
        p.basetemp = kBaseTemps[static_cast<std::size_t>(p.zone)];
        p.classno = pick(maker, kPlanetClasses);
        p.orbdist = maker.d(100) * 0.05L;
        shape(maker, p);
        // Thirty moon entries, the size the sweep requires of every generated planet.
        p.moons.resize(30);
        p.nummoons = maker.randrange(0, 8);
        for (int j = 1; j <= p.nummoons; ++j) {
            moon& m = p.moons[static_cast<std::size_t>(j)];
            m.present = maker.d(10) > 2;
            m.classno = pick(maker, kMoonClasses);
            m.orbradii = maker.d(70);
            shape(maker, m);
            m.mass /= 100;
            // Moons are given the locked day, as the sweep requires of generated moons.
            m.day = kLockedDay;
            m.heated = maker.d(10) == 1;
            // Heated moons start from any temperature in a wide range, including below -273, but
            // checkbody still holds the output to -273 or above.
            if (m.heated) m.surftemp = maker.randrange(-300, 1500);
        }
    }
    return planets;
}

TEST(EnvSweep, InvariantsOverHandMadeSystems) {
    BodyTally tally;
    for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
        // The system is built from a different seed than the environment's dice, so its shape and
        // the environment's rolls come from separate streams.
        Dice maker = Dice::seeded(seed ^ 0x5eedULL);
        CurrentStar cur;
        cur.curtype = maker.d(14);
        cur.curage = maker.randrange(1, 2000000);
        cur.numorbits = maker.d(12);
        const OortCloud oort = pick(maker, kOortClouds);
        PlanetList planets = makesystem(maker, cur.numorbits);

        Dice dice = Dice::seeded(seed);
        // The planet pass runs before the moon pass, on the same dice.
        planetenv(dice, cur, oort, planets);
        moonenv(dice, cur, oort, planets);

        std::uint64_t present = 0;
        for (int i = 1; i <= cur.numorbits; ++i) {
            const Planet& p = planets[static_cast<std::size_t>(i)];
            if (!p.present) {
                EXPECT_TRUE(p.life.empty());
                continue;
            }
            ++present;
            EXPECT_GE(p.day, 1) << seed;
            const std::string where = "seed " + std::to_string(seed) + " slot " + std::to_string(i);
            checkbody(p, false, tally, where);
            for (int j = 1; j <= p.nummoons; ++j) {
                const moon& m = p.moons[static_cast<std::size_t>(j)];
                if (!m.present) {
                    EXPECT_TRUE(m.life.empty());
                    continue;
                }
                ++present;
                checkbody(m, true, tally, where + " moon " + std::to_string(j));
            }
        }
        // The environment must reseed its dice exactly once for each present planet or moon.
        EXPECT_EQ(dice.reseeds(), present);
        // Stops the sweep at the first seed that fails, so its seed is reported.
        if (::testing::Test::HasFailure()) FAIL() << "seed " << seed;
    }
    // The sweep reaches the long gas lists and bodies with life.
    EXPECT_GT(tally.longlists, 0);
    // Guards against a sweep that passes only because no body ever had life or a long gas list.
    EXPECT_GT(tally.withlife, 0);
}

}  // namespace
}  // namespace orrinth
