#pragma once

#include "core/dice.h"
#include "planets/env/body.h"

namespace orrinth {

// The pressure modifier from gravity, star type, zone and a barely turning body.
int pressmod(const EnvContext& ctx, const BodyInputs& in);

// The pressure class a roll gives a class code; 0 for classes without one.
int pressclassof(int classno, int pressroll);

// Pressure class and sea-level pressure in millibars (0 without gases).
void pressure(Dice& dice, const EnvContext& ctx, const BodyInputs& in, BodyOutputs& out);

}  // namespace orrinth
