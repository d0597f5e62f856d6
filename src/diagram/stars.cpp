#include "diagram/stars.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "diagram/facts.h"
#include "diagram/layout.h"
#include "diagram/palette.h"
#include "diagram/textfit.h"

namespace orrinth {

namespace {

constexpr double kGlow = 1.3;      // the glow around a disc, in radii
constexpr double kOverlap = 0.78;  // companions' centres, in summed radii
constexpr double kRoomHigh = 84;   // the cluster's height at most
constexpr double kTypeSize = 11;

// clang-format off
// Disc radius by star-type code 1..14 (index 0 unused).
constexpr std::array<double, 15> kRadius = {
    15,
    13, 15, 17, 19, 21, 24,   // M K G F A B dwarfs
    27,                       // A subgiant
    7,                        // D white dwarf
    31, 33, 36, 38,           // F A B O giants
    42, 42,                   // B supergiant, M redgiant
};

struct PhenomenonLook {
    std::string_view name;
    double radius;
    Colour fill;
    Colour edge;
    double halo;  // a faint ring around it, in radii; 0: none
};

// phenomenon              radius  fill        edge        halo
constexpr std::array<PhenomenonLook, 8> kPhenomena = {{
    {"Black Hole",          11, {0x111111}, {0xE69F00}, 1.9},
    {"Neutron Star",         6, {0xE8F0FF}, {0x3F6CB0}, 0},
    {"Pulsar",               6, {0xE8F0FF}, {0x3F6CB0}, 2.6},
    {"Protostar",           16, {0xF29A3F}, {0xB0621A}, 1.7},
    {"T Tauri Star",        16, {0xF7D046}, {0xB8921A}, 1.6},
    {"Variable Star",       19, {0xF7D046}, {0xB8921A}, 1.35},
    {"Planetary Nebula",     8, {0xF6F6F2}, {0x6F8DB8}, 3.6},
    {"Lazarus Star",        14, {0xE8654A}, {0xA8321C}, 1.5},
}};
// clang-format on

struct Look {
    double radius;
    Colour fill;
    Colour edge;
    double halo;
};

Look starlook(const starrec& star) {
    const std::string type = shorttype(star.desc);
    for (const PhenomenonLook& p : kPhenomena) {
        if (star.desc.starts_with("Stellar Phenomenon") && type == p.name)
            return {p.radius, p.fill, p.edge, p.halo};
    }
    const int t = star.startype >= 1 && star.startype <= 14 ? star.startype : 0;
    return {kRadius[static_cast<std::size_t>(t)], starcolour(star.colour), staredge(star.colour),
            0};
}

Group onestar(const starrec& star, const PanelStar& ps, const Look& look, double x, double y,
              double scale, bool letter, const NumFormat& fmt) {
    Group g;
    g.kind = GroupKind::Star;
    g.title = ps.name;
    g.facts = starfacts(star, fmt);
    const double r = look.radius * scale;
    g.shapes.emplace_back(Circle{x, y, r * kGlow, {look.fill, {}, 1, 0.3, false}});
    if (look.halo > 0) {
        g.shapes.emplace_back(Circle{x, y, r * look.halo, {{}, look.edge, 1.2, 0.8, true}});
    }
    g.shapes.emplace_back(Circle{x, y, r, {look.fill, look.edge, 1.2, 1, false}});
    if (letter) {
        const bool dark = look.fill == Colour{0x111111};
        const double size = std::clamp(r * 0.9, 9.0, 14.0);
        g.shapes.emplace_back(Text{x, y + size * 0.36, letterof(ps.k), size, true, Anchor::Middle,
                                   dark ? Colour{0xFFFFFF} : kInk});
    }
    return g;
}

}  // namespace

std::vector<Group> stargroups(const StarSystem& sys, const std::vector<PanelStar>& stars, double x0,
                              double x1, double y, double labeltop, bool letters,
                              const NumFormat& fmt) {
    std::vector<Look> looks;
    for (const PanelStar& ps : stars)
        looks.push_back(starlook(sys.stars[static_cast<std::size_t>(ps.k)]));
    // Centres along a row, companions overlapping the star before them.
    std::vector<double> cx(looks.size(), 0);
    for (std::size_t i = 1; i < looks.size(); ++i)
        cx[i] = cx[i - 1] + kOverlap * (looks[i - 1].radius + looks[i].radius);
    double lo = 0, hi = 0, high = 0;
    for (std::size_t i = 0; i < looks.size(); ++i) {
        const double reach = looks[i].radius * std::max(kGlow, looks[i].halo);
        lo = std::min(lo, cx[i] - reach), hi = std::max(hi, cx[i] + reach);
        high = std::max(high, 2 * reach);
    }
    const double scale = std::min({1.0, (x1 - x0) / (hi - lo), kRoomHigh / high});
    const double middle = (x0 + x1) / 2 - (lo + hi) / 2 * scale;

    std::vector<Group> out;
    double labely = labeltop;
    for (std::size_t i = 0; i < stars.size(); ++i) {
        const starrec& star = sys.stars[static_cast<std::size_t>(stars[i].k)];
        Group g = onestar(star, stars[i], looks[i], middle + cx[i] * scale, y, scale, letters, fmt);
        const std::string line =
            (letters ? letterof(stars[i].k) + ": " : "") + shorttype(star.desc);
        g.shapes.emplace_back(Text{(x0 + x1) / 2, labely, fittext(line, kTypeSize, false, x1 - x0),
                                   kTypeSize, false, Anchor::Middle, kSoftInk});
        labely += layout::kStarLine;
        out.push_back(std::move(g));
    }
    return out;
}

}  // namespace orrinth
