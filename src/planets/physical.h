#pragma once

#include <climits>
#include <cmath>

#include "core/dice.h"
#include "planets/currentstar.h"
#include "planets/regionflags.h"

namespace orrinth {

// Mass rolls of the classes planets and moons share (D, F, G, H, K, L, M, Y).
// Any other class rolls nothing and gives 0.
long double bodymass(Dice& dice, int classno);

struct GiantMass {
    long double mass = 0;
    int jtype = 0;
};
// A class J giant's mass and its kind 1..4.
GiantMass giantmass(Dice& dice);

// The 2d6 density number shifted by zone, star and region, held to 1..12.
int densitynumber(Dice& dice, const CurrentStar& cur, const RegionFlags& flags, int zone);

// Density of a class by its density number. Class K below 5 is left to the
// caller (planets and moons treat it differently) and gives 0, as does any
// class without a density table.
long double densityband(int classno, int m);

// Mass x 10 truncated toward zero, held to the 32-bit range so any mass is safe.
// The day, tilt and atmosphere rules go by it.
inline int masstenths(long double mass) {
    const long double tenths = mass * 10;
    if (std::isnan(tenths)) return 0;
    if (tenths >= static_cast<long double>(INT_MAX)) return INT_MAX;
    if (tenths <= static_cast<long double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(tenths);
}

}  // namespace orrinth
