#pragma once

#include <array>
#include <string>

#include "stars/starsystem.h"

namespace orrinth {

// The five read-only boxes of the system-type window.
struct SystemSummary {
    std::string systype;
    std::array<std::string, 4> sys;  // Sys1..Sys4

    bool operator==(const SystemSummary&) const = default;
};

SystemSummary systemsummary(const std::string& starname, const StarSystem& sys);

}  // namespace orrinth
