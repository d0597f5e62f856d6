#pragma once

#include <functional>
#include <string>

#include "core/dice.h"
#include "core/numformat.h"
#include "core/records.h"
#include "planets/currentstar.h"
#include "planets/regionflags.h"
#include "stars/starsystem.h"

namespace orrinth {

// Called after each star's pass, with the star number k (1..numstars) and its
// letter for planet names (" A".." D", or empty for star 1 of a one-system geometry).
using StarPassDone = std::function<void(int k, const std::string& starletter)>;

// For every star: copy it into `cur`, roll numorbits, run the planetary and
// environment steps over `planets`, then call `done`.
// Numbers inside generated texts (the terrain) are written with `fmt`.
void planetloop(Dice& dice, StarSystem& sys, CurrentStar& cur, const RegionFlags& flags,
                PlanetList& planets, const StarPassDone& done, const NumFormat& fmt = {});

// The letter of star k in planet names.
std::string starletter(int k, int numsystems);

}  // namespace orrinth
