#pragma once

#include "core/dice.h"
#include "stars/starsystem.h"

namespace orrinth {

// Rolls star k (1..4) into sys.stars[k]; may set sys.nebula.
void rollstar(Dice& dice, StarSystem& sys, int k);

// The stellar generator: number of stars, each star, the geometry and the
// separations of the pairs that exist.
void stellartype(Dice& dice, StarSystem& sys);

}  // namespace orrinth
