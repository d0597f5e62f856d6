#pragma once

namespace orrinth::maplayout {

// The map's measures in pixels of 1/96 inch. A subsector fits inside the room
// A4 and US Letter both leave within 10 mm margins, 190 x 259 mm, printed at its
// own size; a sector uses the same hexes on a larger sheet.
inline constexpr double kPageWidth = 718;  // 190 mm
inline constexpr double kMmPerPixel = 25.4 / 96;
inline constexpr double kMargin = 10;

// Flat-topped hexes: R from the centre to a corner, columns 1.5 R apart, rows
// sqrt(3) R apart, even columns half a row lower.
inline constexpr double kRadius = 42;

// Text sizes; 11 px prints at 8.25 pt.
inline constexpr double kTitle = 16;
inline constexpr double kText = 11;
inline constexpr double kLine = 15;     // between the heading's lines
inline constexpr double kLetter = 150;  // a sector's subsector letters
inline constexpr double kLegendRow = 18;

// Inside a hex, from its centre.
inline constexpr double kCodeBase = -25;  // the hex number's baseline
inline constexpr double kStarY = -14;     // the primary star's centre
inline constexpr double kNameBase = 6;    // the name's baseline, where the hex is widest
inline constexpr double kNameRoom = 72;
inline constexpr double kMarksY = 18;    // the row of small marks
inline constexpr double kMarkStep = 13;  // between the four places of marks
inline constexpr double kMarkSize = 4.2;

}  // namespace orrinth::maplayout
