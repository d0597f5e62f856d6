#pragma once

#include <string_view>

#include "diagram/scene.h"
#include "region/regionmap.h"

namespace orrinth {

// "amber", "red"; empty for none.
std::string_view zoneword(TravelZone zone);

// The ring sector maps draw around a hex in a travel zone, of radius `r`
// around (x, y): amber or red.
Shape zonering(TravelZone zone, double x, double y, double r);

}  // namespace orrinth
