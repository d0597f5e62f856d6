#pragma once

#include <string_view>
#include <vector>

#include "core/records.h"

namespace orrinth {

// The sum of the truncated shares of every slot 1..numgases named exactly `gas`.
int truncatedshares(const std::vector<atmos>& gases, int numgases, std::string_view gas);

}  // namespace orrinth
