#pragma once

#include "core/dice.h"
#include "core/records.h"
#include "planets/env/body.h"

namespace orrinth {

// Which moon slots 1..nummoons count as large, and in which orbit band.
Tides scantides(const Planet& planet);

// Days that large moons add: 3d6 near, 2d6 mid, d6 far, rolled in that order.
int tidebonus(Dice& dice, const Tides& tides);

// Day length by mass band, with the 10000 marker of the light bands and the
// multipliers of a close orbit (the tide bonus is added by the caller).
long double daylength(Dice& dice, int tenths, long double orbdist);

// Axial tilt in whole degrees: 1..6, 11..16, 22..32 or 20, 30, ..., 120.
long double axialtilt(Dice& dice);

}  // namespace orrinth
