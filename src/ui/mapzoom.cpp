#include "ui/mapzoom.h"

#include <algorithm>

namespace orrinth {

namespace {

// Steps are two digits: a fitted scale a hair off one counts as that step.
constexpr double kSame = 0.001;

}  // namespace

double zoomin(double scale) {
    const auto next = std::find_if(kZoomSteps.begin(), kZoomSteps.end(),
                                   [&](double step) { return step > scale + kSame; });
    return next == kZoomSteps.end() ? scale : *next;
}

double zoomout(double scale) {
    const auto next = std::find_if(kZoomSteps.rbegin(), kZoomSteps.rend(),
                                   [&](double step) { return step < scale - kSame; });
    return next == kZoomSteps.rend() ? scale : *next;
}

double openingzoom(double fitscale, double textpixels) {
    if (fitscale * textpixels >= kReadablePixels) return 0;
    const auto readable = std::find_if(kZoomSteps.begin(), kZoomSteps.end(), [&](double step) {
        return step * textpixels >= kReadablePixels;
    });
    return readable == kZoomSteps.end() ? kZoomSteps.back() : *readable;
}

}  // namespace orrinth
