#pragma once

#include "core/dice.h"
#include "planets/env/body.h"

namespace orrinth {

// The steps that planets and moons share, in order: atmosphere, pressure and
// temperature, hydrosphere, tectonics with boiling and terrain, life.
void bodyenv(Dice& dice, const EnvContext& ctx, const BodyRules& rules, const BodyInputs& in,
             BodyOutputs& out);

}  // namespace orrinth
