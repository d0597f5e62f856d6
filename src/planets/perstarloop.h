#pragma once

#include <string>
#include <vector>

#include "core/dice.h"
#include "core/records.h"
#include "planets/currentstar.h"
#include "planets/regionflags.h"
#include "planets/starpass.h"
#include "stars/starsystem.h"

namespace orrinth {

// For every star k: copy it into `cur`, roll numorbits, run the planetary and
// environment steps over the `working` list, and keep the star's result as
// passes[k - 1]. No pass is copied: a pass takes the working list, and the list
// it held (an earlier system's, from `passes` or `spare`) becomes the working
// list of the next star. Passes left over by a system with fewer stars go to
// `spare`, for the storage they hold.
void planetloop(Dice& dice, StarSystem& sys, CurrentStar& cur, const RegionFlags& flags,
                PlanetList& working, std::vector<StarPass>& passes, std::vector<StarPass>& spare);

// The letter of star k in planet names.
std::string starletter(int k, int numsystems);

}  // namespace orrinth
