#pragma once

#include <string_view>

#include "core/records.h"

namespace orrinth {

// The terrain: the ice cap and land breakdown, or which fixed text. Planets
// that are all water (`fullwaterkinds`) have kinds of their own; a moon's
// "all water" has no land breakdown at all.
Terrain terrain(bool fullwaterkinds, int hydropct, int surftemp, long double mass,
                std::string_view tectonic);

}  // namespace orrinth
