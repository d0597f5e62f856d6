#pragma once

#include "core/dice.h"
#include "core/numformat.h"
#include "stars/starsystem.h"

namespace orrinth {

// Rolls star k (1..4) into sys.stars[k]; may set sys.nebula.
void rollstar(Dice& dice, StarSystem& sys, int k, const NumFormat& fmt = {});

// The stellar generator: number of stars, each star, the geometry and the
// separations of the pairs that exist.
void stellartype(Dice& dice, StarSystem& sys, const NumFormat& fmt = {});

// The characteristics line of star k (tabs for A..C, two spaces for D).
std::string stardetails(const starrec& star, int k, const NumFormat& fmt = {});

}  // namespace orrinth
