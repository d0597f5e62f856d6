#pragma once

#include <string>
#include <vector>

#include "core/numformat.h"
#include "core/records.h"
#include "stars/starsystem.h"

namespace orrinth {

// The key values a reader wants first, one line each, for tooltips and <desc>.
std::vector<std::string> planetfacts(const Planet& p, const NumFormat& fmt);
// One line per reported moon, numbered as the readout numbers them.
std::vector<std::string> moonfacts(const Planet& p, const NumFormat& fmt);
std::vector<std::string> starfacts(const starrec& star, const NumFormat& fmt);

// The moons the readout reports, in its order.
std::vector<const moon*> reportedmoons(const Planet& p);

// "A".."D" for star 1..4.
std::string letterof(int k);

// "G5 V dwarf", "B supergiant", "Black Hole": a star's type in a few words.
std::string shorttype(const std::string& desc);

}  // namespace orrinth
