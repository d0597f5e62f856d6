#pragma once

namespace orrinth {

// Which picture to make: the wide strip for screens, or a portrait page whose
// smallest text prints at 8 pt or more on A4 and US Letter alike.
enum class DiagramLayout { screen, print };

// The picture's measures in pixels. A print pixel is 1/96 inch, so the print
// picture is 190 mm wide: the width A4 and Letter both leave inside 10 mm margins.
struct Measures {
    double width;
    double widthmm;  // the printed width; 0 for a screen picture
    double margin;
    double panelgap;

    // Text sizes; the print sizes are 11 px (8.25 pt) at least.
    double heading, headinglead;
    double title, small, label, word, tick, legend;

    // Inside a panel, from its top left corner.
    double pad;        // text from the panel's edges
    double titlebase;  // the panel title's baseline
    double subbase;    // the star descriptions' baseline
    double plottop;    // the zone words' strip, then the bands
    double plotleft;   // the distance axis starts
    double plotright;  // from the panel's right edge
    double starleft, starright;
    double legendrow;

    double panelw() const { return width - 2 * margin; }
    double axisright() const { return panelw() - plotright; }
    double rowy() const { return plottop + 58; }  // planet centres
};

// clang-format off
//                                       width widthmm margin gap heading lead title small label word tick legend pad titlebase subbase plottop plotleft plotright starleft starright legendrow
inline constexpr Measures kScreenMeasures{1200,   0,     24,  16,  20,    26,  16,   12,   12,  11,  11,  12,    16,  26,      45,     56,     176,     28,       12,      160,      24};
inline constexpr Measures kPrintMeasures { 718, 190,      8,  10,  16,    21,  14,   11,   12,  11,  11,  11,    10,  22,      39,     48,     112,     22,        6,      100,      19};
// clang-format on

inline const Measures& measuresof(DiagramLayout layout) {
    return layout == DiagramLayout::print ? kPrintMeasures : kScreenMeasures;
}

namespace layout {

// Measures both layouts share, in pixels from a panel's planet row.
inline constexpr double kLabelDrop = 40;  // the "3 T" baseline below the row
inline constexpr double kLine = 13;       // a line of small text under a planet
inline constexpr double kLeastAxisDrop = 108;
inline constexpr double kStarLine = 14;  // a line naming a star's type
inline constexpr double kMaxPlanetR = 22;
inline constexpr double kZoneStrip = 18;  // the zone words above the bands' edges

}  // namespace layout

}  // namespace orrinth
