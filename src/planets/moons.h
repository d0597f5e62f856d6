#pragma once

#include <array>

#include "core/dice.h"
#include "core/records.h"

namespace orrinth {

// The moon-count modifier of a planet by its mass and the star's planet count.
int moonmodifier(long double mass, int planetcount);

// The D, F, G, K and L moon counts of a planet, rolled in that order.
std::array<int, 5> mooncounts(Dice& dice, const Planet& planet, int mod);

// The moon's distance from its planet in planetary radii (1..70).
void moonorbit(Dice& dice, moon& m);

// A moon's density by class, the planet's zone and the density number r (1..12).
long double moondensity(Dice& dice, int classno, int zone, int r);

}  // namespace orrinth
