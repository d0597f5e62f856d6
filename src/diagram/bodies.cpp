#include "diagram/bodies.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "diagram/facts.h"
#include "diagram/layout.h"
#include "diagram/palette.h"
#include "diagram/textfit.h"

namespace orrinth {

namespace {

using namespace layout;

constexpr double kLabelSize = 12;
constexpr double kRingX = 1.9;  // ring radii in disc radii
constexpr double kRingY = 0.42;
constexpr double kMoonR = 2.7;

struct Dot {
    double dx, dy, r;
};

// clang-format off
// A belt's dots around its column centre: dx, dy, radius.
constexpr std::array<Dot, 18> kBeltScatter = {{
    {-3.5, -21, 1.5}, { 2.5, -17, 1.9}, {-1.0, -13, 1.4}, { 4.0, -10, 1.6}, {-4.5,  -7, 2.0},
    { 0.5,  -4, 1.5}, {-2.5,   0, 1.8}, { 3.5,   2, 1.4}, {-0.5,   5, 2.1}, { 4.5,   8, 1.5},
    {-4.0,  10, 1.6}, { 1.5,  13, 1.9}, {-2.0,  16, 1.4}, { 3.0,  19, 1.7}, {-4.5,  21, 1.4},
    { 0.0, -19, 1.2}, { 5.0, -14, 1.3}, {-5.5,  14, 1.3},
}};
// clang-format on

Paint filled(Colour fill, Colour stroke, double width = 1) {
    return {fill, stroke, width, 1, false};
}

// The lower half of the ring, drawn over the disc.
Polygon frontring(double cx, double cy, double rx, double ry, Colour colour) {
    Polygon arc;
    constexpr int kSteps = 24;
    for (int i = 0; i <= kSteps; ++i) {
        const double a = std::numbers::pi * i / kSteps;
        arc.points.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    arc.paint = {{}, colour, 2, 1, false};
    return arc;
}

// From the column's foot down to the body's true distance on the axis.
void leader(Group& g, const ColumnPlace& at, double foot) {
    Polygon line;
    line.points = {{at.x, foot}, {at.x, kAxisY - 12}, {at.truex, kAxisY - 2}};
    line.paint = {{}, kFaint, 1, 1, false};
    g.shapes.emplace_back(line);
    g.shapes.emplace_back(Circle{at.truex, kAxisY, 2.4, filled(kInk, kPanelFill, 0.8)});
}

Group moonsgroup(const Planet& p, const std::string& planetname, double x, const NumFormat& fmt,
                 double& foot) {
    const std::vector<const moon*> moons = reportedmoons(p);
    Group g;
    g.kind = GroupKind::Moons;
    g.title = planetname + " moons (" + integer(static_cast<std::int64_t>(moons.size())) + ")";
    g.facts = moonfacts(p, fmt);
    const auto count = static_cast<int>(moons.size());
    if (count > kMoonDots) {
        // Past a dozen: one dot and the count.
        const double y = kMoonTop;
        g.shapes.emplace_back(Circle{x - 9, y, kMoonR, filled({0x9E9E9E}, kOutline, 0.6)});
        g.shapes.emplace_back(
            Text{x - 4, y + 4, "\u00D7" + integer(count), 11, true, Anchor::Start, kInk});
        const bool life =
            std::any_of(moons.begin(), moons.end(), [](const moon* m) { return haslife(m->life); });
        if (life) g.shapes.emplace_back(lifemark(x, y + 12, 3.5));
        foot = y + (life ? 17 : 8);
        return g;
    }
    for (int i = 0; i < count; ++i) {
        const moon& m = *moons[static_cast<std::size_t>(i)];
        const double mx = count == 1 ? x : x + (i % 2 == 0 ? -4.5 : 4.5);
        const double my = kMoonTop + (i / 2) * kMoonStep;
        if (haslife(m.life)) {
            g.shapes.emplace_back(lifemark(mx, my, 3.6));
        } else {
            g.shapes.emplace_back(
                Circle{mx, my, kMoonR, filled(classcolour(m.mclass), kOutline, 0.6)});
        }
        foot = my + 5;
    }
    return g;
}

}  // namespace

double planetradius(long double diameter) {
    const double d = std::max(0.0, static_cast<double>(diameter));
    return std::min(kMaxPlanetR, 2.5 + 3.8 * std::pow(d, 0.45));
}

double planethalf(const Planet& p, const std::string& label) {
    const double r = planetradius(p.diameter);
    const double disc = p.ringed ? r * kRingX + 1 : r + 1;
    const double life = haslife(p.life) ? r * 0.75 + 7 : 0;
    const double text = textwidth(label, kLabelSize, true) / 2 + 3;  // its chip
    const double moons = p.nummoons > kMoonDots ? 18 : 8;
    return std::max({disc, life, text, moons});
}

Polygon lifemark(double cx, double cy, double size) {
    Polygon d;
    d.points = {{cx, cy - size}, {cx + size, cy}, {cx, cy + size}, {cx - size, cy}};
    d.paint = filled(kLifeMark, kPanelFill, 1);
    return d;
}

Group planetgroup(const Planet& p, const std::string& name, int number, ColumnPlace at,
                  const NumFormat& fmt) {
    Group g;
    g.kind = GroupKind::Planet;
    g.title = name;
    g.facts = planetfacts(p, fmt);
    const double r = planetradius(p.diameter);
    const double x = at.x, y = kRowY;
    const Colour ring{0x7D7264};
    if (p.ringed)
        g.shapes.emplace_back(Ellipse{x, y, r * kRingX, r * kRingY, {{}, ring, 2, 1, false}});
    g.shapes.emplace_back(Circle{x, y, r, filled(classcolour(p.pclass), kOutline)});
    if (r >= 5) {
        g.shapes.emplace_back(
            Circle{x - r * 0.35, y - r * 0.38, r * 0.32, {Colour{0xFFFFFF}, {}, 1, 0.35, false}});
    }
    if (p.ringed) g.shapes.emplace_back(frontring(x, y, r * kRingX, r * kRingY, ring));
    if (haslife(p.life)) g.shapes.emplace_back(lifemark(x + r * 0.75 + 2, y - r * 0.75 - 2, 4.5));
    // The label on a soft chip, so band edges and grid lines never cross its letters.
    const std::string label = integer(number) + " " + cleantext(p.pclass);
    const double w = textwidth(label, kLabelSize, true);
    g.shapes.emplace_back(
        Rect{x - w / 2 - 3, kLabelBase - 12, w + 6, 16, 3, {kPanelFill, {}, 1, 0.75, false}});
    g.shapes.emplace_back(Text{x, kLabelBase, label, kLabelSize, true, Anchor::Middle, kInk});
    double foot = kLabelBase + 5;
    if (!reportedmoons(p).empty()) g.children.push_back(moonsgroup(p, name, x, fmt, foot));
    leader(g, at, foot + 3);
    return g;
}

Group beltgroup(const Planet& p, ColumnPlace at, const NumFormat& fmt) {
    Group g;
    g.kind = GroupKind::Belt;
    g.title = p.pclass + " in orbit of " + general(p.orbdist, fmt) + " AU";
    for (const Dot& d : kBeltScatter) {
        g.shapes.emplace_back(Circle{at.x + d.dx, kRowY + d.dy, d.r, {kBeltDots, {}, 1, 1, false}});
    }
    leader(g, at, kRowY + 26);
    return g;
}

}  // namespace orrinth
