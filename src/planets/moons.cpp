#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "planets/exactpow.h"
#include "planets/moons.h"
#include "planets/physical.h"
#include "planets/steps.h"
#include "planets/tidalheating.h"

namespace orrinth {

namespace {

// The moon list always has room for 29 moons; a larger count grows it so that
// every rolled moon is kept.
constexpr int kMoonSlots = 30;

struct CountDice {
    int dice;  // number of d6; 0: no roll
    int add;
};

struct MoonCountRow {
    int planetclass;
    std::array<CountDice, 5> counts;  // D, F, G, K, L moons, rolled in this order
};

constexpr std::array<int, 5> kMoonClasses = {kClassD, kClassF, kClassG, kClassK, kClassL};

// planet    D moons   F moons   G moons   K moons   L moons
constexpr std::array<MoonCountRow, 8> kMoonCounts = {{
    {kClassF, {{{1, -3}, {1, -5}, {0, 0}, {0, 0}, {0, 0}}}},
    {kClassH, {{{1, -3}, {1, -5}, {0, 0}, {0, 0}, {0, 0}}}},
    {kClassK, {{{1, -3}, {1, -5}, {0, 0}, {0, 0}, {0, 0}}}},
    {kClassY, {{{1, -3}, {1, -5}, {0, 0}, {0, 0}, {0, 0}}}},
    {kClassG, {{{1, -4}, {0, 0}, {1, -5}, {0, 0}, {0, 0}}}},
    {kClassJ, {{{2, -3}, {1, -5}, {1, -5}, {1, -5}, {0, 0}}}},
    {kClassL, {{{1, -2}, {1, -5}, {1, -5}, {0, 0}, {1, -5}}}},
    {kClassM, {{{1, -2}, {1, -5}, {1, -5}, {0, 0}, {1, -5}}}},
}};

// The moon count modifier by the planet's mass (Earth masses).
struct MassBand {
    long double below;  // the band ends below this mass
    bool upto;          // or at it
    int mod;
};

// clang-format off
constexpr std::array<MassBand, 6> kMoonMassMods = {{
    // below     or at  modifier
    {0.2L,      false,  -1},  // below 0.2
    {1.5L,      false,   0},  // 0.2 up to below 1.5
    {10,        true,    1},  // 1.5 .. 10
    {100.1L,    true,    2},  // above 10 .. 100.1
    {500,       true,    3},  // above 100.1 .. 500
    {HUGE_VALL, true,    5},  // above 500
}};
// clang-format on

constexpr std::size_t kGMoons = 2;
constexpr std::size_t kFMoons = 1;

bool heatsmoon(const Planet& planet, const moon& m) {
    return planet.classno == kClassJ && planet.jtype >= 2 && planet.jtype <= 4 &&
           m.classno == kClassK;
}

void moonbody(Dice& dice, const CurrentStar& cur, const RegionFlags& flags, const Planet& planet,
              moon& m) {
    m.mass = bodymass(dice, m.classno);
    if (m.mass > planet.mass / 2) m.mass = planet.mass / 2;
    const int r = densitynumber(dice, cur, flags, planet.zone);
    m.density = moondensity(dice, m.classno, planet.zone, r);
    if (m.density <= 0) m.density = kDensity1;
    if (m.mass <= 0) m.mass = 1;
    m.diameter = cuberoot(m.mass / m.density);
    m.gravity = m.diameter * m.density;
}

// Returns what the moon adds to the planet's ring count.
int treatmoon(Dice& dice, const CurrentStar& cur, const RegionFlags& flags, Planet& planet, int j) {
    moon& m = planet.moons[static_cast<std::size_t>(j)];
    m.day = kLockedDay;
    moonorbit(dice, m);
    if (heatsmoon(planet, m)) tidalheating(dice, planet.basetemp, planet.jtype, m);
    moonbody(dice, cur, flags, planet, m);
    if (m.orbradii <= 2) {
        planet.ringed = true;
        m.present = false;
    }
    // A dense D moon sweeps the rings away, and nothing in the ring zone breaks it up.
    if (m.classno == kClassD) {
        if (m.density > kDensity066) planet.ringed = false;
        m.present = true;
    }
    int rings = planet.ringed ? 1 : 0;
    if (planet.classno == kClassJ &&
        (m.classno == kClassF || m.classno == kClassG || m.classno == kClassK)) {
        ++rings;
    }
    // Later slots have no orbit yet, so this finds earlier moons, lost or not.
    for (int k = 1; k <= planet.nummoons; ++k) {
        if (k != j && planet.moons[static_cast<std::size_t>(k)].orbradii == m.orbradii) {
            m.present = false;
            break;
        }
    }
    return rings;
}

void fillmoons(Planet& planet, const std::array<int, 5>& counts) {
    planet.nummoons = std::accumulate(counts.begin(), counts.end(), 0);
    planet.moons.resize(static_cast<std::size_t>(std::max(kMoonSlots, planet.nummoons + 1)));
    // Only counted entries are ever read; they start fresh, keeping their storage.
    for (int j = 1; j <= planet.nummoons; ++j) blank(planet.moons[static_cast<std::size_t>(j)]);
    std::size_t slot = 1;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        for (int c = 0; c < counts[i]; ++c, ++slot) {
            moon& m = planet.moons[slot];
            m.classno = kMoonClasses[i];
            m.mclass = classletter(m.classno);
            m.present = true;
        }
    }
}

void planetmoons(Dice& dice, const CurrentStar& cur, const RegionFlags& flags, Planet& planet) {
    planet.ringed = false;
    const int mod = moonmodifier(planet.mass, cur.planetcount);
    fillmoons(planet, mooncounts(dice, planet, mod));
    int ringcount = 0;
    for (int j = 1; j <= planet.nummoons; ++j) {
        if (planet.moons[static_cast<std::size_t>(j)].present) {
            ringcount += treatmoon(dice, cur, flags, planet, j);
        }
    }
    if (ringcount > 1) {
        planet.classno = kClassJ;
        planet.pclass = "T";
        planet.ringed = true;
    }
}

}  // namespace

int moonmodifier(long double mass, int planetcount) {
    int mod = 0;
    if (!std::isnan(mass)) {
        for (const MassBand& band : kMoonMassMods) {
            if (mass < band.below || (band.upto && mass == band.below)) {
                mod = band.mod;
                break;
            }
        }
    }
    if (planetcount > 12) ++mod;
    return mod;
}

std::array<int, 5> mooncounts(Dice& dice, const Planet& planet, int mod) {
    std::array<int, 5> counts{};
    const auto row =
        std::find_if(kMoonCounts.begin(), kMoonCounts.end(),
                     [&](const MoonCountRow& r) { return r.planetclass == planet.classno; });
    if (row == kMoonCounts.end()) return counts;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const CountDice& c = row->counts[i];
        if (c.dice == 0) continue;
        const int rolled = dice.roll(c.dice, 6) + c.add + mod;
        // A warm giant gets a second F roll instead of G moons.
        if (planet.classno == kClassJ && i == kGMoons && planet.zone <= 2) {
            counts[kFMoons] = std::max(0, counts[kFMoons] + rolled);
            continue;
        }
        counts[i] = std::max(0, rolled);
    }
    return counts;
}

void moonorbit(Dice& dice, moon& m) {
    int e = dice.d(6);
    if (m.classno == kClassG) ++e;
    if (m.classno == kClassK) --e;
    if (e <= 2) {
        m.orbradii = dice.d(6);
    } else if (e <= 4) {
        m.orbradii = dice.roll(3, 6);
    } else {
        m.orbradii = (dice.d(6) + 1) * 10;
    }
}

// Unlike a K planet, a cold K moon is dense; elsewhere a low number is rolled up.
long double moondensity(Dice& dice, int classno, int zone, int r) {
    if (classno == kClassK && r <= 4) {
        if (zone == 3) return kDensity1;
        r += dice.randrange(1, 9);
        if (r <= 4) return kDensity1;
    }
    return densityband(classno, r);
}

void moonsandrings(Dice& dice, const CurrentStar& cur, const RegionFlags& flags,
                   PlanetList& planets) {
    dice.reseed();
    for (int i = 1; i <= cur.numorbits; ++i) {
        Planet& planet = planets[static_cast<std::size_t>(i)];
        if (planet.present) planetmoons(dice, cur, flags, planet);
    }
}

}  // namespace orrinth
