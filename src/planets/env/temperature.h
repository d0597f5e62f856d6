#pragma once

#include "planets/env/body.h"

namespace orrinth {

// Zone base temperature moved by pressure class, carbon dioxide and the day.
void surfacetemperature(const BodyRules& rules, const BodyInputs& in, BodyOutputs& out);

}  // namespace orrinth
