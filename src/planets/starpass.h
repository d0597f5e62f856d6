#pragma once

#include <string>

#include "core/records.h"
#include "stars/starsystem.h"

namespace orrinth {

// One star's planets as its pass left them. The loop reuses one planet list for
// every star, so whatever reads a whole system afterwards (JSON, the diagram,
// a saved system) reads these.
struct StarPass {
    int numorbits = 0;
    int planetmod = 0;
    int planetcount = 0;    // 0 when the star had no slots
    OortCloud oortcloud{};  // this star's roll
    PlanetList planetlist;  // 1..numorbits used, entry 0 unused

    bool operator==(const StarPass&) const = default;
};

}  // namespace orrinth
