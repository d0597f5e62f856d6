#pragma once

#include <string>
#include <string_view>

#include "core/dice.h"
#include "planets/env/body.h"

namespace orrinth {

// What life the body carries: "None" without liquids or outside -20..50 degrees.
std::string life(Dice& dice, const EnvContext& ctx, std::string_view hydro, int surftemp);

}  // namespace orrinth
