#pragma once

#include <string>
#include <string_view>

#include "planets/env/body.h"

namespace orrinth {

// The terrain text: ice cap and land breakdown, or one of the fixed texts.
std::string terrain(const TerrainTexts& texts, int hydropct, int surftemp, long double mass,
                    std::string_view tectonic, const NumFormat& fmt = {});

}  // namespace orrinth
