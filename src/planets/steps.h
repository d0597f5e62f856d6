#pragma once

#include <string>

#include "core/dice.h"
#include "core/records.h"
#include "planets/currentstar.h"
#include "planets/regionflags.h"
#include "stars/starsystem.h"

namespace orrinth {

// The planetary steps of one star, in the order the per-star loop runs them.
// Each reseeds once at its start.

// Fresh slots 1..numorbits with their orbital distances.
void orbitaldistances(Dice& dice, const CurrentStar& cur, PlanetList& planets);

// Zones, survivors, companion bands, planetcount and the Oort cloud roll
// (written to sys.oortcloud).
void orbitalzones(Dice& dice, StarSystem& sys, CurrentStar& cur, PlanetList& planets);

// Orbital period, class and physical data of each present slot; the innermost-giant rule.
void planetclasses(Dice& dice, CurrentStar& cur, const RegionFlags& flags, PlanetList& planets);

// Mass, jtype, density, diameter and gravity of one slot right after its class.
void physicaldata(Dice& dice, const CurrentStar& cur, const RegionFlags& flags, Planet& planet);

// Sandwiched planets and the slot inside the chosen giant become belts.
void asteroidbelts(Dice& dice, const CurrentStar& cur, PlanetList& planets);

// Moons, rings, tidal heating and class "T".
void moonsandrings(Dice& dice, const CurrentStar& cur, const RegionFlags& flags,
                   PlanetList& planets);

}  // namespace orrinth
