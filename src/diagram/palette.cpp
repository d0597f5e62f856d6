#include "diagram/palette.h"

#include <algorithm>
#include <array>

namespace orrinth {

namespace {

struct ClassColour {
    std::string_view letter;
    Colour colour;
};

// clang-format off
// letter  colour
constexpr std::array<ClassColour, 10> kClasses = {{
    {"D", {0x9E9E9E}},   // grey
    {"F", {0xCC79A7}},   // reddish purple
    {"G", {0x56B4E9}},   // sky blue
    {"H", {0xF0E442}},   // yellow
    {"J", {0xE69F00}},   // orange
    {"K", {0x0072B2}},   // blue
    {"L", {0xA6761D}},   // ochre
    {"M", {0x009E73}},   // bluish green
    {"T", {0xD55E00}},   // vermilion
    {"Y", {0x4A4A4A}},   // charcoal
}};

struct StarColour {
    std::string_view name;
    Colour fill;
    Colour edge;
};

// "Colour"       disc        edge
constexpr std::array<StarColour, 7> kStars = {{
    {"Red",          {0xE8654A}, {0xA8321C}},
    {"Orange",       {0xF29A3F}, {0xB0621A}},
    {"Yellow",       {0xF7D046}, {0xB8921A}},
    {"Yellow-white", {0xFBE9A0}, {0xB8A456}},
    {"White",        {0xF6F6F2}, {0x9A9A92}},
    {"Blue-white",   {0xCADDF8}, {0x6F8DB8}},
    {"Blue",         {0x8DB4F0}, {0x3F6CB0}},
}};

// Neighbouring fills differ by 15 or more in luma (on 0..255), so the bands
// stay apart in grey too: hot 239, temperate 212, cold 231, frigid 212 by
// Rec. 601 weights; 238, 216, 232 and 211 by luminance in linear light.
//                                    name         fill        ink
constexpr std::array<ZoneLook, 5> kZones = {{
    {"",          {0xFFFFFF}, {0x5A5F66}},
    {"Hot",       {0xFDEBDD}, {0x9A4410}},
    {"Temperate", {0xBFE0CE}, {0x006A4E}},
    {"Cold",      {0xDDE9F6}, {0x2C5A8C}},
    {"Frigid",    {0xD5D0E8}, {0x4A4378}},
}};
// clang-format on

const StarColour* findstar(std::string_view colour) {
    const auto it = std::find_if(kStars.begin(), kStars.end(),
                                 [&](const StarColour& s) { return s.name == colour; });
    return it == kStars.end() ? nullptr : &*it;
}

}  // namespace

Colour classcolour(std::string_view classletter) {
    const auto it = std::find_if(kClasses.begin(), kClasses.end(),
                                 [&](const ClassColour& c) { return c.letter == classletter; });
    return it == kClasses.end() ? Colour{0xBDBDBD} : it->colour;
}

Colour starcolour(std::string_view colour) {
    const StarColour* s = findstar(colour);
    return s ? s->fill : Colour{0xD8D8D8};
}

Colour staredge(std::string_view colour) {
    const StarColour* s = findstar(colour);
    return s ? s->edge : Colour{0x8A8A8A};
}

const ZoneLook& zonelook(int zone) {
    return kZones[static_cast<std::size_t>(zone >= 1 && zone <= 4 ? zone : 0)];
}

}  // namespace orrinth
