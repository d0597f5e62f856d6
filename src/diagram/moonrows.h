#pragma once

#include <string>

#include "core/numformat.h"
#include "core/records.h"
#include "diagram/legend.h"
#include "diagram/scene.h"

namespace orrinth {

// The reported moons of a planet in the column at x, from the baseline `top`
// down: a line per class, a dot of its colour with its letter and count
// ("D×3"), then the moons with life or breathable air by their readout number,
// each after its marks. `foot` gets the lowest ink; `used` what it drew.
Group moonsgroup(const Planet& p, const std::string& planetname, double x, double top,
                 const NumFormat& fmt, Used& used, double& foot);

// Moon text, as wide as a moon line may be.
inline constexpr double kMoonText = 11;
inline constexpr double kMoonLineRoom = 60;

}  // namespace orrinth
