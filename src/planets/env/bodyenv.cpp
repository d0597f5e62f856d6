/*
 * Runs the shared environment steps for one body in a fixed order; each step reads what the
 * earlier ones wrote into `out`. Gases come before pressure. Temperature comes before hydrosphere.
 * The Waters values feed tectonics, and terrain reads surftemp and tectonic. floortemperature runs
 * last, after terrain and life have read surftemp.
 */
#include "planets/env/bodyenv.h"

#include "planets/env/atmosphere.h"
#include "planets/env/hydrosphere.h"
#include "planets/env/life.h"
#include "planets/env/pressure.h"
#include "planets/env/tectonics.h"
#include "planets/env/temperature.h"
#include "planets/env/terrain.h"

namespace orrinth {

void bodyenv(Dice& dice, const EnvContext& ctx, const BodyRules& rules, const BodyInputs& in,
             BodyOutputs& out) {
    atmosphere(dice, ctx, rules, in, out);
    pressure(dice, ctx, in, out);
    surfacetemperature(rules, in, out);
    Waters waters = hydrosphere(dice, ctx, rules, in, out);
    tectonics(dice, ctx, rules, in, waters, out);
    out.terrain =
        terrain(rules.fullwaterkinds, waters.hydropct, out.surftemp, in.mass, out.tectonic);
    out.life = life(dice, ctx, out.hydro, out.surftemp);
    floortemperature(out);
}

}  // namespace orrinth
