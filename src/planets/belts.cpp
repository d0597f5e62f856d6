#include "planets/belt.h"
#include "planets/steps.h"

namespace orrinth {

void asteroidbelts(Dice& dice, const CurrentStar& cur, PlanetList& planets) {
    dice.reseed();
    int chosen = 0;
    long double giantdiameter = 0;
    for (int n = 2; n <= cur.numorbits; ++n) {
        Planet& planet = planets[static_cast<std::size_t>(n)];
        if (!planet.present) continue;
        // Each giant is measured against the giant scanned just before it.
        if (planet.classno == kClassJ) {
            if (planet.diameter > giantdiameter) chosen = n;
            giantdiameter = planet.diameter;
        }
        // Neighbours count by class code alone, planet or not.
        if (n < cur.numorbits && planet.classno != kClassJ &&
            planets[static_cast<std::size_t>(n) - 1].classno == kClassJ &&
            planets[static_cast<std::size_t>(n) + 1].classno == kClassJ && dice.d(6) >= 5) {
            makebelt(planet);
        }
    }
    if (chosen > 0) makebelt(planets[static_cast<std::size_t>(chosen) - 1]);
}

}  // namespace orrinth
