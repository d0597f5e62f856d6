/*
 * Builds the diagram pieces for one orbit slot. A planet gets a column with its disc, rings,
 * breathable-air ring and life mark, a label chip, and its moon rows as a child group. A belt gets
 * a fixed scatter of dots, and a leader ties a placed column back to its true distance on the
 * axis. Columns are drawn around x = 0 and set the flags in `used` for what they drew.
 * backmoonrows works on a group that planetcolumn has built.
 */
#include "diagram/bodies.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "diagram/bounds.h"
#include "diagram/facts.h"
#include "diagram/life.h"
#include "diagram/moonrows.h"
#include "diagram/palette.h"
#include "diagram/textfit.h"

namespace orrinth {

namespace {

using namespace layout;

constexpr double kRingX = 1.9;  // ring radii in disc radii
constexpr double kRingY = 0.42;
constexpr double kAirGap = 3.5;     // the air ring outside the disc
constexpr double kLifeMarkR = 5.5;  // the planet's life mark
constexpr double kWordRoom = 84;    // the life word at most
constexpr Colour kRing{0x7D7264};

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
Polygon frontring(double cx, double cy, double rx, double ry) {
    // Angles 0 to pi give sin ≥ 0, so the 25 points run from the right end (cx + rx) through cy +
    // ry to the left end, all at or below cy.
    Polygon arc;
    constexpr int kSteps = 24;
    for (int i = 0; i <= kSteps; ++i) {
        const double a = std::numbers::pi * i / kSteps;
        arc.points.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    arc.paint = {{}, kRing, 2, 1, false};
    return arc;
}

void disc(Group& g, const Planet& p, double y, Used& used) {
    const double r = planetradius(p.diameter);
    // The full ring ellipse goes in before the disc, so the disc hides its upper half. The arc
    // added after the disc puts the lower half back on top.
    if (p.ringed)
        g.shapes.emplace_back(Ellipse{0, y, r * kRingX, r * kRingY, {{}, kRing, 2, 1, false}});
    if (breathable(p)) {
        g.children.push_back(markgroup(kAirTitle, {airmark(0, y, r + kAirGap)}));
        used.air = true;
    }
    g.shapes.emplace_back(Circle{0, y, r, filled(classcolour(p.pclass), kOutline)});
    // The highlight is drawn only on discs with a radius of at least 5.
    if (r >= 5) {
        g.shapes.emplace_back(
            Circle{-r * 0.35, y - r * 0.38, r * 0.32, {Colour{0xFFFFFF}, {}, 1, 0.35, false}});
    }
    if (p.ringed) g.shapes.emplace_back(frontring(0, y, r * kRingX, r * kRingY));
    const LifeCode life = lifecode(p.life);
    // The legend slot of the planet's life code is marked for every planet, including one whose
    // level is none.
    used.life[legendslot(life)] = true;
    // The life mark's offset grows with the outermost ring the disc has. With r = 10 and no air, d
    // = 10 × 0.72 + 3 = 10.2, so the mark is centred at (10.2, y − 10.2). With air, 13.5 × 0.72 +
    // 3 = 12.72.
    const double d = std::max(r, breathable(p) ? r + kAirGap : 0.0) * 0.72 + 3;
    if (life.level != LifeLevel::none)
        g.children.push_back(
            markgroup(levelname(life), lifemark(life.level, d, y - d, kLifeMarkR)));
}

// Text lines under the disc sit on one soft chip, so band edges and grid lines
// never cross their letters.
struct TextLine {
    std::string text;
    double size;
    bool bold;
    Colour colour;
};

}  // namespace

// Negative diameters are clamped to 0 before pow. Diameter 0 gives 2.5, and diameter 1 gives 2.5 +
// 3.8 = 6.3, up to kMaxPlanetR.
double planetradius(long double diameter) {
    const double d = std::max(0.0, static_cast<double>(diameter));
    return std::min(kMaxPlanetR, 2.5 + 3.8 * std::pow(d, 0.45));
}

Column planetcolumn(const Planet& p, const std::string& name, int number, const Measures& m,
                    const NumFormat& fmt, Used& used) {
    Column c;
    Group& g = c.group;
    g.kind = GroupKind::planet;
    g.title = name;
    g.facts = planetfacts(p, fmt);
    const double y = m.rowy();
    disc(g, p, y, used);
    used.classes.insert(p.pclass);
    used.rings = used.rings || p.ringed;

    std::vector<TextLine> lines = {
        {integer(number) + " " + cleantext(p.pclass), m.label, true, kInk}};
    if (const std::string word = lifeword(p.life); !word.empty())
        lines.push_back({fittext(word, m.word, false, kWordRoom), m.word, false, kSoftInk});
    double wide = 0;
    for (const TextLine& l : lines) wide = std::max(wide, textwidth(l.text, l.size, l.bold));
    const double base = y + kLabelDrop;
    // `last` is the baseline of the final line: one kLine below `base` for each line after the
    // first.
    const double last = base + kLine * static_cast<double>(lines.size() - 1);
    // The chip runs from one label size above the first baseline to 4 below the last, and 3 past
    // the widest line on each side.
    g.shapes.emplace_back(Rect{-wide / 2 - 3,
                               base - m.label,
                               wide + 6,
                               last - base + m.label + 4,
                               3,
                               {kPanelFill, {}, 1, 0.75, false}});
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TextLine& l = lines[i];
        g.shapes.emplace_back(Text{0, base + kLine * static_cast<double>(i), l.text, l.size, l.bold,
                                   Anchor::middle, l.colour});
    }
    // The foot is set under the label first. moonsgroup may then push it further down through
    // `c.foot`.
    c.foot = last + 5;
    // Moon rows start one line plus 1 below the last label baseline.
    if (!reportedmoons(p).empty())
        g.children.push_back(moonsgroup(p, name, 0, last + kLine + 1, fmt, used, c.foot));
    return c;
}

void backmoonrows(Group& planet, const std::vector<Line>& edges) {
    const auto moons = std::find_if(planet.children.begin(), planet.children.end(),
                                    [](const Group& c) { return c.kind == GroupKind::moons; });
    if (moons == planet.children.end()) return;
    const Box rows = groupbounds(*moons);
    const bool crossed = std::any_of(edges.begin(), edges.end(), [&](const Line& l) {
        const Box b = shapebounds(l);
        // The overlap test uses strict comparisons, so an edge that only touches the rows' box
        // does not count as crossing.
        return b.x0 < rows.x1 && rows.x0 < b.x1 && b.y0 < rows.y1 && rows.y0 < b.y1;
    });
    // The label's chip is the column's one rectangle.
    const auto chip = std::find_if(planet.shapes.begin(), planet.shapes.end(),
                                   [](const Shape& s) { return std::holds_alternative<Rect>(s); });
    if (!crossed || chip == planet.shapes.end()) return;
    Rect& r = std::get<Rect>(*chip);
    // The chip keeps its own extent and widens to the rows plus a 3-pixel margin on each side. Its
    // top stays put, and its height reaches 1 below the rows.
    const double x0 = std::min(r.x, rows.x0 - 3), x1 = std::max(r.x + r.w, rows.x1 + 3);
    r.h = std::max(r.h, rows.y1 + 1 - r.y);
    r.x = x0, r.w = x1 - x0;
}

Column beltcolumn(const Planet& p, const Measures& m, const NumFormat& fmt) {
    Column c;
    Group& g = c.group;
    g.kind = GroupKind::belt;
    // The general format keeps a distance such as 2.5 AU short, with no trailing zeros.
    g.title = p.pclass + " in orbit of " + general(p.orbdist, fmt) + " AU";
    for (const Dot& d : kBeltScatter) {
        g.shapes.emplace_back(Circle{d.dx, m.rowy() + d.dy, d.r, {kBeltDots, {}, 1, 1, false}});
    }
    // The scatter reaches 21 above and below the row with radii up to about 2, so the foot is set
    // 26 below it.
    c.foot = m.rowy() + 26;
    return c;
}

void addleader(Group& g, double x, double truex, double foot, double axisy) {
    Polygon line;
    // The leader drops straight from 3 below the foot to 12 above the axis, then slants to the
    // true x. It ends 2 above the axis, inside the 2.4-radius dot.
    line.points = {{x, foot + 3}, {x, axisy - 12}, {truex, axisy - 2}};
    line.paint = {{}, kFaint, 1, 1, false};
    g.shapes.emplace_back(line);
    g.shapes.emplace_back(Circle{truex, axisy, 2.4, filled(kInk, kPanelFill, 0.8)});
}

}  // namespace orrinth
