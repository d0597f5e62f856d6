#pragma once

#include "core/dice.h"
#include "core/records.h"

namespace orrinth {

// A K moon close to a large giant (jtype 2..4) is warmed: its surface temperature
// is set here for good, and the temperature may change its class.
void tidalheating(Dice& dice, int basetemp, int jtype, moon& m);

}  // namespace orrinth
