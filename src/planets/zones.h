#pragma once

#include <vector>

#include "stars/starsystem.h"

namespace orrinth {

// The separations whose companion bands empty planet slots: in every separate
// system of two or more stars, its first star to each of its other stars.
std::vector<int> companionseparations(const StarSystem& sys);

}  // namespace orrinth
