/*
 * Steps a scale up or down through one ascending table of zooms and picks the zoom a map opens at,
 * treating any scale within kSame of a step as that step.
 */
#include "ui/mapzoom.h"

#include <algorithm>

namespace orrinth {

namespace {

// Steps are two digits: a fitted scale a hair off one counts as that step.
constexpr double kSame = 0.001;

}  // namespace

double zoomStepAbove(double scale) {
    // Example: 0.9995 needs a step above 1.0105, so it counts as 1.0 and goes to 1.1.
    const auto next = std::find_if(kZoomSteps.begin(), kZoomSteps.end(),
                                   [&](double step) { return step > scale + kSame; });
    return next == kZoomSteps.end() ? scale : *next;
}

double zoomStepBelow(double scale) {
    // Walking from the largest step down makes the first match the nearest below.
    const auto next = std::find_if(kZoomSteps.rbegin(), kZoomSteps.rend(),
                                   [&](double step) { return step < scale - kSame; });
    return next == kZoomSteps.rend() ? scale : *next;
}

double openingZoom(double fitScale, double textpixels) {
    // Example: fitted at 0.5 with 12-pixel text gives 6, under 9, so the search returns 0.75,
    // since 0.67 gives only 8.04.
    if (fitScale * textpixels >= kReadablePixels) return 0;
    const auto readable = std::find_if(kZoomSteps.begin(), kZoomSteps.end(), [&](double step) {
        return step * textpixels >= kReadablePixels;
    });
    return readable == kZoomSteps.end() ? kZoomSteps.back() : *readable;
}

}  // namespace orrinth
