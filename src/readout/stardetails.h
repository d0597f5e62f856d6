#pragma once

#include <string>

#include "core/numformat.h"
#include "stars/starsystem.h"

namespace orrinth {

// The characteristics line of star k (tabs for A..C, two spaces for D).
std::string stardetails(const starrec& star, int k, const NumFormat& fmt = {});

// Every star's `details`, 1..numstars, as the stellar readout shows them.
void describestars(StarSystem& sys, const NumFormat& fmt = {});

}  // namespace orrinth
