#pragma once

#include "core/dice.h"
#include "planets/env/body.h"

namespace orrinth {

// The tectonic modifier without its 2d6.
int tectonicterms(const EnvContext& ctx, const BodyRules& rules, const BodyInputs& in,
                  const Waters& w, const BodyOutputs& out);

// Tectonic activity and its heat; a body heated to 100 degrees loses its liquids.
void tectonics(Dice& dice, const EnvContext& ctx, const BodyRules& rules, const BodyInputs& in,
               Waters& w, BodyOutputs& out);

}  // namespace orrinth
