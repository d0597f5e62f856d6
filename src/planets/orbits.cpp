#include "planets/steps.h"

namespace orrinth {
// Placeholder until the orbital steps land.
void orbitaldistances(Dice&, const CurrentStar& cur, PlanetList& planets) {
    planets.assign(static_cast<std::size_t>(cur.numorbits) + 1, Planet{});
}
void orbitalzones(Dice&, StarSystem&, CurrentStar&, PlanetList&) {}
void planetclasses(Dice&, CurrentStar&, const RegionFlags&, PlanetList&) {}
void physicaldata(Dice&, const CurrentStar&, const RegionFlags&, Planet&) {}
void asteroidbelts(Dice&, const CurrentStar&, PlanetList&) {}
void moonsandrings(Dice&, const CurrentStar&, const RegionFlags&, PlanetList&) {}
}  // namespace orrinth
