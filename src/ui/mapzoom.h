#pragma once

#include <array>

namespace orrinth {

// The zooms Ctrl+wheel and Ctrl+plus/minus step through, as a browser's: the
// picture's pixels per pixel of the screen.
inline constexpr std::array kZoomSteps{0.25, 0.33, 0.5, 0.67, 0.75, 0.8, 0.9, 1.0,
                                       1.1,  1.25, 1.5, 1.75, 2.0,  2.5, 3.0, 4.0};

// The map's text is read from this size on screen up.
inline constexpr double kReadablePixels = 9;

// The step above `scale`, or `scale` itself at the largest.
double zoomStepAbove(double scale);
// The step below `scale`, or `scale` itself when none is below.
double zoomStepBelow(double scale);
// The zoom a map opens at: fitted (0) when its `textpixels` text reads at the
// fitted `fitScale`, else the first step where it does.
double openingZoom(double fitScale, double textpixels);

}  // namespace orrinth
