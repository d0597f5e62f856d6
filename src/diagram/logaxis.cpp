/*
 * Builds logarithmic distance axes and their ticks. logaxis pads the range by kAir at both ends,
 * widens it about its middle to a span of at least 4, then rounds each end outward to 1, 2 or 5
 * times a power of ten. x places a distance by its log fraction of the span. ticks walks each
 * decade around the ends and decides labels and minor ticks from how many pixels one decade takes.
 */
#include "diagram/logaxis.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/numformat.h"

namespace orrinth {

namespace {

constexpr std::array<double, 3> kSteps = {1, 2, 5};
constexpr double kAir = 1.5;         // room beyond the outermost values
constexpr double kLeastSpan = 4;     // hi / lo at least
constexpr double kWideDecade = 260;  // pixels: label 2 and 5 too
constexpr double kMinorDecade = 70;  // pixels: draw 2..9 ticks

// The largest of 1, 2 or 5 times v's decade not above v, with a small tolerance so an exact value
// stays itself; 0.2667 gives 0.2.
double nicebelow(double v) {
    const double decade = std::pow(10.0, std::floor(std::log10(v)));
    double best = decade;
    for (double s : kSteps) {
        if (s * decade <= v * (1 + 1e-9)) best = s * decade;
    }
    return best;
}

// The smallest step at or above v, else the next power of ten: 45 gives 50, and 6 gives 10.
double niceabove(double v) {
    const double decade = std::pow(10.0, std::floor(std::log10(v)));
    for (double s : kSteps) {
        if (s * decade >= v * (1 - 1e-9)) return s * decade;
    }
    return 10 * decade;
}

}  // namespace

double LogAxis::x(double au) const {
    const double v = std::clamp(au, lo, hi);
    return left + (right - left) * std::log(v / lo) / std::log(hi / lo);
}

// Distances 0.4 to 30 pad to 0.267 and 45, then round to 0.2 and 50. A single distance of 1 pads
// to a span of 2.25 and widens by the square root of 4/2.25, giving 0.5 and 2, which are already
// on steps.
LogAxis logaxis(double smallest, double largest, double left, double right) {
    double lo = smallest / kAir, hi = largest * kAir;
    if (hi / lo < kLeastSpan) {
        const double widen = std::sqrt(kLeastSpan / (hi / lo));
        lo /= widen, hi *= widen;
    }
    return {nicebelow(lo), niceabove(hi), left, right};
}

std::vector<Tick> ticks(const LogAxis& axis) {
    std::vector<Tick> out;
    const double decades = std::log10(axis.hi / axis.lo);
    const double perdecade = (axis.right - axis.left) / decades;
    // Starts a decade below lo's, and steps outside the ends are skipped by the tolerance test.
    const int first = static_cast<int>(std::floor(std::log10(axis.lo))) - 1;
    const int last = static_cast<int>(std::ceil(std::log10(axis.hi)));
    for (int e = first; e <= last; ++e) {
        const double decade = std::pow(10.0, e);
        for (int m = 1; m <= 9; ++m) {
            const double au = m * decade;
            if (au < axis.lo * (1 - 1e-9) || au > axis.hi * (1 + 1e-9)) continue;
            // A 1 is always labelled, 2 and 5 only when a decade spans at least 260 px. Other
            // steps appear as unlabelled ticks only when a decade spans at least 70 px.
            const bool major = m == 1 || ((m == 2 || m == 5) && perdecade >= kWideDecade);
            if (!major && perdecade < kMinorDecade) continue;
            // Rounded to what a power of ten really is, so 0.1 never shows as 0.100000001.
            const double shown = std::round(au / decade) * decade;
            out.push_back({au, axis.x(au), major ? general(shown) : std::string()});
        }
    }
    return out;
}

}  // namespace orrinth
