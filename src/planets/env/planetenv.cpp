/*
 * Fills in each present planet's environment. After a reseed per planet, planetpass works out
 * tides, day length and tilt, then runs the shared body environment step under the planet rules.
 */
#include <cstddef>

#include "planets/env/bodyenv.h"
#include "planets/env/daytilt.h"
#include "planets/env/environment.h"
#include "planets/physical.h"

namespace orrinth {

namespace {

void planetpass(Dice& dice, const EnvContext& ctx, Planet& p) {
    const Tides tides = scantides(p);
    const int bonus = tidebonus(dice, tides);
    // The tide bonus is added to the rolled day length before the inputs below copy p.day, so the
    // tides reach every later rule that reads the day.
    p.day = daylength(dice, masstenths(p.mass), p.orbdist) + bonus;
    p.tilt = axialtilt(dice);
    // Planets are always passed as not heated, unlike moons, which pass their own flag.
    const BodyInputs in{.classno = p.classno,
                        .zone = p.zone,
                        .basetemp = p.basetemp,
                        .mass = p.mass,
                        .density = p.density,
                        .diameter = p.diameter,
                        .gravity = p.gravity,
                        .day = p.day,
                        .heated = false,
                        .tides = tides};
    BodyOutputs out = outputsof(p);
    bodyenv(dice, ctx, kPlanetRules, in, out);
}

}  // namespace

void planetenv(Dice& dice, const CurrentStar& cur, OortCloud oortcloud, PlanetList& planets) {
    const EnvContext ctx{cur.curtype, cur.curage, oortcloud};
    const int last = lastslot(cur.numorbits, planets);
    for (int i = 1; i <= last; ++i) {
        Planet& p = planets[static_cast<std::size_t>(i)];
        if (!p.present) continue;
        dice.reseed();
        planetpass(dice, ctx, p);
    }
}

}  // namespace orrinth
