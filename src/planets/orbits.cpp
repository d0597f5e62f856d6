#include <algorithm>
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
    // Every star starts from blank slots, so nothing of an earlier star shows
    // through. Slots past numorbits are never read; they keep their storage.
    const auto used = static_cast<std::size_t>(std::max(cur.numorbits, 0)) + 1;
    if (planets.size() < used) planets.resize(used);
    for (std::size_t n = 0; n < used; ++n) blank(planets[n]);
    dice.reseed();
    const long double spacing = dice.d(6);
    const long double offset = dice.d(6);
    for (int n = 1; n <= cur.numorbits; ++n) {
        planets[static_cast<std::size_t>(n)].orbdist = orbitdistance(n, spacing, offset);
    }
}

}  // namespace orrinth
