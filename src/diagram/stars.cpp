#include "diagram/stars.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <string_view>

#include "diagram/bounds.h"
#include "diagram/facts.h"
#include "diagram/palette.h"
#include "diagram/textfit.h"

namespace orrinth {

namespace {

constexpr double kGlow = 1.3;      // the glow around a disc, in radii
constexpr double kOverlap = 0.78;  // companions' centres, in summed radii
constexpr double kLetterMost = 14;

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

constexpr std::string_view kNebula = "Planetary Nebula";

struct PhenomenonLook {
    std::string_view name;
    StarLook look;
};

// phenomenon               radius  fill        edge        halo
constexpr std::array<PhenomenonLook, 8> kPhenomena = {{
    {"Black Hole",          {11, {0x111111}, {0xE69F00}, 1.9}},
    {"Neutron Star",        { 6, {0xE8F0FF}, {0x3F6CB0}, 0}},
    {"Pulsar",              { 6, {0xE8F0FF}, {0x3F6CB0}, 2.6}},
    {"Protostar",           {16, {0xF29A3F}, {0xB0621A}, 1.7}},
    {"T Tauri Star",        {16, {0xF7D046}, {0xB8921A}, 1.6}},
    {"Variable Star",       {19, {0xF7D046}, {0xB8921A}, 1.35}},
    {kNebula,               { 8, {0xF6F6F2}, {0x6F8DB8}, 3.6}},
    {"Lazarus Star",        {14, {0xE8654A}, {0xA8321C}, 1.5}},
}};
// clang-format on

double reach(const StarLook& look) {
    return look.radius * std::max(kGlow, look.halo);
}

// The letter on the disc where it fits, else above the glow or halo, or beside
// them where above would reach the text over the stars.
Text placedletter(const StarLook& look, int k, double x, double y, double r, double ceiling,
                  const Measures& m) {
    const std::string text = letterof(k);
    const double size = std::clamp(r * 0.9, m.tick, kLetterMost);
    const double w = textwidth(text, size, true);
    // Inside when the letter's box fits the disc with a rim to spare.
    const double cap = size * 0.73;
    const bool inside = std::sqrt(w * w + cap * cap) <= 1.5 * r;
    const bool dark = look.fill == Colour{0x111111};
    const double reach = r * std::max(kGlow, look.halo);
    const double base = inside ? y + size * 0.36 : y - reach - 3;
    const Colour ink = inside && dark ? Colour{0xFFFFFF} : kInk;
    Text t{x, base, text, size, true, Anchor::middle, ink};
    if (!inside && shapebounds(t).y0 < ceiling)
        t = {x + reach + 3, y + cap / 2, text, size, true, Anchor::start, kInk};
    return t;
}

Group onestar(const starrec& star, const PanelStar& ps, const StarLook& look, double x, double y,
              double scale, double ceiling, bool letter, const Measures& m, const NumFormat& fmt) {
    Group g;
    g.kind = GroupKind::star;
    g.title = ps.name;
    g.facts = starfacts(star, fmt);
    const double r = look.radius * scale;
    g.shapes.emplace_back(Circle{x, y, r * kGlow, {look.fill, {}, 1, 0.3, false}});
    if (look.halo > 0) {
        g.shapes.emplace_back(Circle{x, y, r * look.halo, {{}, look.edge, 1.2, 0.8, true}});
    }
    g.shapes.emplace_back(Circle{x, y, r, {look.fill, look.edge, 1.2, 1, false}});
    if (letter) g.shapes.emplace_back(placedletter(look, ps.k, x, y, r, ceiling, m));
    return g;
}

}  // namespace

StarLook starlook(const starrec& star) {
    const std::string type = shorttype(star.desc);
    for (const PhenomenonLook& p : kPhenomena) {
        if (star.desc.starts_with("Stellar Phenomenon") && type == p.name) return p.look;
    }
    const int t = star.startype >= 1 && star.startype <= 14 ? star.startype : 0;
    return {kRadius[static_cast<std::size_t>(t)], starcolour(star.colour), staredge(star.colour),
            0};
}

StarLook nebulalook() {
    for (const PhenomenonLook& p : kPhenomena) {
        if (p.name == kNebula) return p.look;
    }
    return {};
}

bool drawnasnebula(const starrec& star) {
    return star.desc.starts_with("Stellar Phenomenon") && shorttype(star.desc) == kNebula;
}

std::vector<Group> stargroups(const StarSystem& sys, const std::vector<PanelStar>& stars,
                              const StarPlace& place, bool letters, const Measures& m,
                              const NumFormat& fmt) {
    std::vector<StarLook> looks;
    for (const PanelStar& ps : stars)
        looks.push_back(starlook(sys.stars[static_cast<std::size_t>(ps.k)]));
    // Centres along a row, companions overlapping the star before them.
    std::vector<double> cx(looks.size(), 0);
    for (std::size_t i = 1; i < looks.size(); ++i)
        cx[i] = cx[i - 1] + kOverlap * (looks[i - 1].radius + looks[i].radius);
    double lo = 0, hi = 0, high = 0;
    for (std::size_t i = 0; i < looks.size(); ++i) {
        lo = std::min(lo, cx[i] - reach(looks[i])), hi = std::max(hi, cx[i] + reach(looks[i]));
        high = std::max(high, 2 * reach(looks[i]));
    }
    const double scale = std::min({1.0, (place.x1 - place.x0) / (hi - lo), place.high / high});
    const double middle = (place.x0 + place.x1) / 2 - (lo + hi) / 2 * scale;

    // Largest first, so a small star is never hidden under a companion.
    std::vector<std::size_t> order(stars.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return looks[a].radius > looks[b].radius;
    });
    std::vector<Group> out;
    for (std::size_t i : order) {
        const starrec& star = sys.stars[static_cast<std::size_t>(stars[i].k)];
        Group g = onestar(star, stars[i], looks[i], middle + cx[i] * scale, place.y, scale,
                          place.ceiling, letters, m, fmt);
        const std::string line =
            (letters ? letterof(stars[i].k) + ": " : "") + shorttype(star.desc);
        const double labely = place.labeltop + layout::kStarLine * static_cast<double>(i);
        g.shapes.emplace_back(Text{(place.x0 + place.x1) / 2, labely,
                                   fittext(line, m.tick, false, place.x1 - place.x0), m.tick, false,
                                   Anchor::middle, kSoftInk});
        out.push_back(std::move(g));
    }
    return out;
}

}  // namespace orrinth
