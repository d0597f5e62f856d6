#pragma once

#include "core/dice.h"
#include "planets/env/body.h"

namespace orrinth {

// The atmosphere modifier, -3..+2, from the star type and the body's masstenths.
int atmosmod(int curtype, int tenths);

// Gases and their shares in the order drawn; classes D and F get "None".
void atmosphere(Dice& dice, const EnvContext& ctx, const BodyRules& rules, const BodyInputs& in,
                BodyOutputs& out);

}  // namespace orrinth
