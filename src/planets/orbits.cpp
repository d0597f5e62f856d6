#include <cmath>

#include "planets/steps.h"

namespace orrinth {

namespace {

// Slot 1 is the offset alone; from slot 2 on the spacing doubles with each slot.
long double orbitdistance(int n, long double spacing, long double offset) {
    if (n == 1) return offset;
    return std::ldexp(spacing, n - 2) + offset;
}

}  // namespace

void orbitaldistances(Dice& dice, const CurrentStar& cur, PlanetList& planets) {
    // Every star starts from empty slots, so nothing of an earlier star shows through.
    planets.assign(static_cast<std::size_t>(cur.numorbits) + 1, Planet{});
    dice.reseed();
    const long double spacing = dice.d(6);
    const long double offset = dice.d(6);
    for (int n = 1; n <= cur.numorbits; ++n) {
        planets[static_cast<std::size_t>(n)].orbdist = orbitdistance(n, spacing, offset);
    }
}

}  // namespace orrinth
