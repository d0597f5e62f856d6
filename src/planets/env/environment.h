#pragma once

#include <string>

#include "core/dice.h"
#include "core/records.h"
#include "planets/currentstar.h"

namespace orrinth {

// Day, tilt, atmosphere, pressure, temperature, hydrosphere, tectonics, terrain
// and life of every present planet; one reseed per planet.
void planetenv(Dice& dice, const CurrentStar& cur, OortCloud oortcloud, PlanetList& planets);

// The same for every present moon of every present planet; one reseed per moon.
void moonenv(Dice& dice, const CurrentStar& cur, OortCloud oortcloud, PlanetList& planets);

}  // namespace orrinth
