#pragma once

#include <string_view>

#include "diagram/scene.h"

namespace orrinth {

// Colours chosen to read on screen and on paper, and for colour-blind readers:
// the class colours follow Okabe and Ito's set, and every colour is also named
// by a letter or a word in the picture, so no meaning rests on hue alone.
inline constexpr Colour kPaper{0xF7F5F0};
inline constexpr Colour kPanelFill{0xFFFFFF};
inline constexpr Colour kPanelEdge{0xCFC9BD};
inline constexpr Colour kInk{0x1F2328};
inline constexpr Colour kSoftInk{0x5A5F66};
inline constexpr Colour kFaint{0xB9B4AA};
inline constexpr Colour kOutline{0x2B2B2B};
inline constexpr Colour kBeltDots{0x7A6A58};
inline constexpr Colour kLifeMark{0x1F2328};
inline constexpr Colour kAirRing{0x1E88E5};
inline constexpr Colour kZoneEdge{0x7D7568};  // a boundary between two zones

// The disc colour of a planet or moon by its class letter ("D".."Y", "T").
Colour classcolour(std::string_view classletter);

// A star's disc from its "Colour" text; grey for a colour not in the tables.
Colour starcolour(std::string_view colour);
Colour staredge(std::string_view colour);

struct ZoneLook {
    const char* name;  // shown above the band
    Colour fill;       // each a different grey on paper printed in black
    Colour ink;        // the band's word and the temperate edges
};

// Zones 1..4: hot, temperate, cold, frigid.
const ZoneLook& zonelook(int zone);

}  // namespace orrinth
