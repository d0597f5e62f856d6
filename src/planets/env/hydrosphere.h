#pragma once

#include "core/dice.h"
#include "planets/env/body.h"

namespace orrinth {

// The ocean roll's modifier without its 2d6.
int oceanterms(const EnvContext& ctx, const BodyInputs& in, const BodyOutputs& out);

// Surface liquids and water cover; writes `hydro` and returns the working values.
Waters hydrosphere(Dice& dice, const EnvContext& ctx, const BodyRules& rules, const BodyInputs& in,
                   BodyOutputs& out);

}  // namespace orrinth
