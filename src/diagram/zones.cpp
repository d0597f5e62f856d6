/*
 * Draws a star's habitable-style zones across a panel's plot. bandsof turns the star's zone limits
 * into pixel bands clipped to the axis. zonesgroup paints the bands' fills, then grid lines, the
 * planet row line, the boundary lines from edges and the zone words from words. zoneedges gives
 * only the boundary lines, built from the same bands, so both callers draw identical edges.
 */
#include "diagram/zones.h"

#include <algorithm>

#include "diagram/palette.h"
#include "diagram/spread.h"
#include "diagram/textfit.h"

namespace orrinth {

namespace {

using layout::kZoneStrip;

// One zone's span in pixels with x0 left of x1, and zone numbered 1 to 4 as zonelook takes it.
struct Band {
    int zone;
    double x0, x1;
};

std::vector<Band> bandsof(const starrec& star, const LogAxis& axis) {
    std::vector<Band> out;
    if (!haszones(star)) return out;
    for (int z = 1; z <= 4; ++z) {
        // Zone z runs from limits[z] to limits[z+1], so the four zones read limits 1 through 5.
        const double from = star.limits[static_cast<std::size_t>(z)];
        const double to = star.limits[static_cast<std::size_t>(z + 1)];
        // Each limit is clamped to the axis range, so a zone lying wholly outside it ends up
        // narrower than half a pixel and is dropped below.
        const double x0 = axis.x(std::max(from, axis.lo)), x1 = axis.x(std::min(to, axis.hi));
        if (x1 - x0 >= 0.5) out.push_back({z, x0, x1});
    }
    return out;
}

// Each boundary inside the plot, temperate ones dashed in its ink.
std::vector<Line> edges(const std::vector<Band>& bands, double axisy, const Measures& m) {
    const double top = m.plottop + kZoneStrip;
    std::vector<Line> out;
    auto edge = [&](double x, bool temperate) {
        // A boundary within half a pixel of either end of the plot gets no line.
        if (x <= m.plotleft + 0.5 || x >= m.axisright() - 0.5) return;
        const Paint paint = temperate ? Paint{{}, zonelook(2).ink, 1.5, 1, true}
                                      : Paint{{}, kZoneEdge, 1, 1, false};
        out.push_back(Line{x, top, x, axisy, paint});
    };
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const Band& b = bands[i];
        // When the previous band ends within half a pixel of this one's start, that shared
        // boundary was already drawn as its right edge, so it is not drawn twice.
        const bool touching = i > 0 && bands[i - 1].x1 >= b.x0 - 0.5;
        if (!touching) edge(b.x0, b.zone == 2);
        // A right edge takes the temperate look when the band on either side of it is zone 2.
        edge(b.x1, b.zone == 2 || (i + 1 < bands.size() && bands[i + 1].zone == 2));
    }
    return out;
}

// The words in the strip, each as near its band's middle as its neighbours allow.
void words(Group& g, const std::vector<Band>& bands, const Measures& m) {
    std::vector<double> wanted, half;
    for (const Band& b : bands) {
        wanted.push_back((b.x0 + b.x1) / 2);
        // Half the bold word's width plus a 4-pixel margin, used as each word's half-extent when
        // spread places the words.
        half.push_back(textwidth(zonelook(b.zone).name, m.tick, true) / 2 + 4);
    }
    const std::vector<double> xs = spread(wanted, half, 3, m.plotleft, m.axisright());
    const double base = m.plottop + kZoneStrip - 5;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const ZoneLook& look = zonelook(bands[i].zone);
        const double w = 2 * half[i];
        // When the word is wider than its band, a tab in the band's colours is drawn behind it.
        if (w > bands[i].x1 - bands[i].x0) {
            g.shapes.emplace_back(Rect{xs[i] - w / 2,
                                       m.plottop + 1,
                                       w,
                                       kZoneStrip - 2,
                                       3,
                                       {look.fill, look.ink, 1, 1, false}});
        }
        g.shapes.emplace_back(Text{xs[i], base, look.name, m.tick, true, Anchor::middle, look.ink});
    }
}

}  // namespace

bool haszones(const starrec& star) {
    // A star with noplanets set, or with a zero or negative outermost limit, has no zones.
    return !star.noplanets && star.limits[5] > 0;
}

std::vector<Line> zoneedges(const starrec& star, const LogAxis& axis, double axisy,
                            const Measures& m) {
    return edges(bandsof(star, axis), axisy, m);
}

Group zonesgroup(const starrec& star, const LogAxis& axis, const std::vector<Tick>& ticks, bool row,
                 double axisy, const Measures& m) {
    Group g;
    g.kind = GroupKind::zone;
    const std::vector<Band> bands = bandsof(star, axis);
    for (const Band& b : bands) {
        g.shapes.emplace_back(Rect{b.x0,
                                   m.plottop,
                                   b.x1 - b.x0,
                                   axisy - m.plottop,
                                   0,
                                   {zonelook(b.zone).fill, {}, 1, 1, false}});
    }
    // Grid lines are drawn only at labelled ticks, starting just below the word strip.
    for (const Tick& t : ticks) {
        if (!t.label.empty())
            g.shapes.emplace_back(
                Line{t.x, m.plottop + kZoneStrip + 2, t.x, axisy, {{}, kPanelEdge, 1, 0.7, false}});
    }
    if (row)
        g.shapes.emplace_back(
            Line{m.plotleft, m.rowy(), m.axisright(), m.rowy(), {{}, kFaint, 1, 0.8, false}});
    for (Line& l : edges(bands, axisy, m)) g.shapes.emplace_back(l);
    words(g, bands, m);
    return g;
}

}  // namespace orrinth
