/*
 * Fills in each present moon's environment. For every present planet and each of its present
 * moons, the dice are reseeded, and moonpass rolls the tilt. It then hands the shared body
 * environment step the moon's own figures, with its planet's zone and base temperature, under the
 * moon rules.
 */
#include <cstddef>

#include "planets/env/bodyenv.h"
#include "planets/env/daytilt.h"
#include "planets/env/environment.h"
#include "planets/physical.h"

namespace orrinth {

namespace {

void moonpass(Dice& dice, const EnvContext& ctx, const Planet& planet, moon& m) {
    // The tilt is the first draw after moonenv's reseed for this moon.
    m.tilt = axialtilt(dice);
    // A moon lies in its planet's zone and has no large moons of its own.
    const BodyInputs in{.classno = m.classno,
                        .zone = planet.zone,
                        .basetemp = planet.basetemp,
                        .mass = m.mass,
                        .density = m.density,
                        .diameter = m.diameter,
                        .gravity = m.gravity,
                        .day = m.day,
                        .heated = m.heated,
                        .tides = {}};
    BodyOutputs out = outputsof(m);
    bodyenv(dice, ctx, kMoonRules, in, out);
}

}  // namespace

void moonenv(Dice& dice, const CurrentStar& cur, OortCloud oortcloud, PlanetList& planets) {
    const EnvContext ctx{cur.curtype, cur.curage, oortcloud};
    const int last = lastslot(cur.numorbits, planets);
    // Slots count from 1, so slot 0 of the planet list is never visited; moons are walked the same
    // way below.
    for (int i = 1; i <= last; ++i) {
        Planet& p = planets[static_cast<std::size_t>(i)];
        if (!p.present) continue;
        const int lastmoon = lastslot(p.nummoons, p.moons);
        for (int j = 1; j <= lastmoon; ++j) {
            moon& m = p.moons[static_cast<std::size_t>(j)];
            if (!m.present) continue;
            // Each present moon gets a reseed before its first draw, so skipped slots take no
            // reseed.
            dice.reseed();
            moonpass(dice, ctx, p, m);
        }
    }
}

}  // namespace orrinth
