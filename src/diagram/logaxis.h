#pragma once

#include <string>
#include <vector>

namespace orrinth {

// A logarithmic distance axis in AU over a run of pixels.
struct LogAxis {
    double lo = 1, hi = 10;        // AU at the ends, lo > 0
    double left = 0, right = 100;  // pixels
    double x(double au) const;     // clamped to the ends
};

// An axis that holds every distance of [smallest, largest] (both > 0) with some
// air, ending on 1, 2 or 5 times a power of ten.
LogAxis logaxis(double smallest, double largest, double left, double right);

struct Tick {
    double au = 0;
    double x = 0;
    std::string label;  // empty: a minor tick
};

// Labelled ticks at powers of ten (also at 2 and 5 when a decade is wide),
// unlabelled ones between where there is room.
std::vector<Tick> ticks(const LogAxis& axis);

}  // namespace orrinth
