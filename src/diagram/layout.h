#pragma once

namespace orrinth::layout {

// The picture's fixed measures, in pixels.
inline constexpr double kWidth = 1200;
inline constexpr double kMargin = 24;
inline constexpr double kPanelX = kMargin;
inline constexpr double kPanelW = kWidth - 2 * kMargin;
inline constexpr double kPanelGap = 16;

// Inside a panel, from its top left corner.
inline constexpr double kPad = 16;        // text from the panel's edges
inline constexpr double kTitleBase = 26;  // the panel title's baseline
inline constexpr double kSubBase = 45;    // the star descriptions' baseline
inline constexpr double kPlotTop = 56;    // zone bands start
inline constexpr double kPlotLeft = 176;  // the distance axis starts
inline constexpr double kPlotRight = kPanelW - 28;
inline constexpr double kStarAreaLeft = 12;
inline constexpr double kStarAreaRight = 160;
inline constexpr double kRowY = kPlotTop + 58;    // planet centres
inline constexpr double kLabelBase = kRowY + 40;  // "3 T"
inline constexpr double kMoonTop = kRowY + 50;    // first row of moon dots
inline constexpr double kAxisY = kRowY + 108;     // the distance axis
inline constexpr double kPanelH = kAxisY + 30;
inline constexpr double kStarLine = 14;  // a line naming a star's type

inline constexpr double kMaxPlanetR = 22;
inline constexpr double kMoonStep = 8;
inline constexpr int kMoonDots = 12;  // past a dozen moons, a count instead

}  // namespace orrinth::layout
