#include "planets/env/environment.h"

namespace orrinth {
// Placeholder until the environment steps land.
void planetenv(Dice&, const CurrentStar&, const std::string&, PlanetList&) {}
void moonenv(Dice&, const CurrentStar&, const std::string&, PlanetList&) {}
}  // namespace orrinth
