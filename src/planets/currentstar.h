#pragma once

#include <cstdint>

#include "stars/starsystem.h"

namespace orrinth {

// The star whose planets are being generated. The planetary and environment
// steps read these, never the per-star records.
struct CurrentStar {
    int curtype = 0;
    std::int64_t curage = 0;
    long double curmass = 0;
    ZoneLimits zonelimits{};
    int numorbits = 0;
    int planetmod = 0;
    int planetcount = 0;
    int planetno = 0;  // running planet number of the readout
};

}  // namespace orrinth
