#pragma once

#include "planets/env/body.h"

namespace orrinth {

// Zone base temperature moved by pressure class, carbon dioxide and the day.
void surfacetemperature(const BodyRules& rules, const BodyInputs& in, BodyOutputs& out);

// Absolute zero in whole degrees C.
inline constexpr int kAbsoluteZero = -273;

// Doubling a day-locked body's negative temperature can take it far below
// absolute zero. Only the shown result is held there: every rule before it
// reads the temperature the dice made, so no other field or draw moves.
inline void floortemperature(BodyOutputs& out) {
    if (out.surftemp < kAbsoluteZero) out.surftemp = kAbsoluteZero;
}

}  // namespace orrinth
