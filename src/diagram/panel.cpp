#include "diagram/panel.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "diagram/bodies.h"
#include "diagram/facts.h"
#include "diagram/layout.h"
#include "diagram/logaxis.h"
#include "diagram/palette.h"
#include "diagram/spread.h"
#include "diagram/textfit.h"

namespace orrinth {

namespace {

using namespace layout;

constexpr double kTitleSize = 16;
constexpr double kSmall = 12;
constexpr double kTick = 11;
constexpr double kColumnGap = 6;

Paint fill(Colour c) {
    return {c, {}, 1, 1, false};
}
Paint stroke(Colour c, double width = 1, bool dashed = false) {
    return {{}, c, width, 1, dashed};
}

struct Body {
    const Planet* planet;
    int number;  // 0: a belt
};

std::vector<Body> bodiesof(const StarPass* pass) {
    std::vector<Body> out;
    if (!pass) return out;
    const int slots = lastslot(pass->numorbits, pass->planetlist);
    int number = 1;
    for (int i = 1; i <= slots; ++i) {
        const Planet& p = pass->planetlist[static_cast<std::size_t>(i)];
        if (p.present) {
            out.push_back({&p, number++});
        } else if (p.classno == kClassBelt) {
            out.push_back({&p, 0});
        }
    }
    return out;
}

bool haszones(const starrec& star) {
    return !star.noplanets && star.limits[5] > 0;
}

std::optional<LogAxis> axisfor(const starrec& star, const std::vector<Body>& bodies) {
    double lo = 0, hi = 0;
    auto take = [&](double au) {
        if (!(au > 0)) return;
        lo = lo > 0 ? std::min(lo, au) : au;
        hi = std::max(hi, au);
    };
    if (haszones(star)) {
        for (int z = 1; z <= 5; ++z) take(star.limits[static_cast<std::size_t>(z)]);
    }
    for (const Body& b : bodies) take(static_cast<double>(b.planet->orbdist));
    if (!(lo > 0)) return std::nullopt;
    return logaxis(lo, hi, kPlotLeft, kPlotRight);
}

// A band, and its name into `labels`, drawn over every band.
void zoneband(Group& g, std::vector<Shape>& labels, const LogAxis& axis, int zone, double from,
              double to) {
    const double x0 = axis.x(std::max(from, axis.lo)), x1 = axis.x(std::min(to, axis.hi));
    if (x1 - x0 < 0.5) return;
    const ZoneLook& look = zonelook(zone);
    g.shapes.emplace_back(Rect{x0, kPlotTop, x1 - x0, kAxisY - kPlotTop, 0, fill(look.fill)});
    if (zone == 2) {
        // The temperate band is marked by its edges and always named.
        for (double x : {x0, x1}) {
            if (x > kPlotLeft + 0.5 && x < kPlotRight - 0.5)
                g.shapes.emplace_back(Line{x, kPlotTop, x, kAxisY, stroke(look.ink, 1, true)});
        }
    }
    const double w = textwidth(look.name, kTick, true);
    if (zone != 2 && w + 8 > x1 - x0) return;
    const double mid = std::clamp((x0 + x1) / 2, kPlotLeft + w / 2 + 2, kPlotRight - w / 2 - 2);
    labels.emplace_back(Text{mid, kPlotTop + 15, look.name, kTick, true, Anchor::Middle, look.ink});
}

Group zonesgroup(const starrec& star, const LogAxis& axis, const std::vector<Tick>& ticks,
                 bool bodies) {
    Group g;
    g.kind = GroupKind::Zone;
    std::vector<Shape> labels;
    if (haszones(star)) {
        for (int z = 1; z <= 4; ++z) {
            zoneband(g, labels, axis, z, star.limits[static_cast<std::size_t>(z)],
                     star.limits[static_cast<std::size_t>(z + 1)]);
        }
    }
    for (const Tick& t : ticks) {
        if (!t.label.empty())
            g.shapes.emplace_back(
                Line{t.x, kPlotTop + 20, t.x, kAxisY, {{}, kPanelEdge, 1, 0.7, false}});
    }
    // The line the planets sit on.
    if (bodies)
        g.shapes.emplace_back(
            Line{kPlotLeft, kRowY, kPlotRight, kRowY, {{}, kFaint, 1, 0.8, false}});
    g.shapes.insert(g.shapes.end(), labels.begin(), labels.end());
    return g;
}

Group axisgroup(const std::vector<Tick>& ticks) {
    Group g;
    g.kind = GroupKind::Axis;
    g.shapes.emplace_back(Line{kPlotLeft, kAxisY, kPlotRight, kAxisY, stroke(kSoftInk)});
    for (const Tick& t : ticks) {
        const bool major = !t.label.empty();
        g.shapes.emplace_back(Line{t.x, kAxisY, t.x, kAxisY + (major ? 5 : 3), stroke(kSoftInk)});
        if (major)
            g.shapes.emplace_back(
                Text{t.x, kAxisY + 18, t.label, kTick, false, Anchor::Middle, kSoftInk});
    }
    g.shapes.emplace_back(
        Text{kPlotLeft - 28, kAxisY + 18, "AU", kTick, true, Anchor::End, kSoftInk});
    return g;
}

void bodygroups(Group& panel, const PanelInput& in, const LogAxis& axis,
                const std::vector<Body>& bodies) {
    std::vector<double> wanted, half;
    std::vector<std::string> names;
    for (const Body& b : bodies) {
        wanted.push_back(axis.x(static_cast<double>(b.planet->orbdist)));
        const std::string label = integer(b.number) + " " + b.planet->pclass;
        half.push_back(b.number > 0 ? planethalf(*b.planet, label) : kBeltHalf);
    }
    const std::vector<double> xs = spread(wanted, half, kColumnGap, kPlotLeft, kPlotRight);
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        const Body& b = bodies[i];
        const ColumnPlace at{xs[i], wanted[i]};
        panel.children.push_back(
            b.number > 0 ? planetgroup(*b.planet, in.planetprefix + " " + integer(b.number),
                                       b.number, at, in.fmt)
                         : beltgroup(*b.planet, at, in.fmt));
    }
}

std::string oortword(const PanelInput& in) {
    const bool rolled = in.pass && in.pass->numorbits > 0;
    return oortcloudtext(rolled ? in.pass->oortcloud : in.sys.oortcloud);
}

void headings(Group& g, const PanelInput& in) {
    const std::string oort = "Oort cloud: " + cleantext(oortword(in));
    const double oortw = textwidth(oort, kSmall);
    g.shapes.emplace_back(
        Text{kPanelW - kPad, kTitleBase, oort, kSmall, false, Anchor::End, kSoftInk});
    g.shapes.emplace_back(Text{kPad, kTitleBase,
                               fittext(in.title, kTitleSize, true, kPanelW - 2 * kPad - oortw - 24),
                               kTitleSize, true, Anchor::Start, kInk});
    std::string sub;
    for (const PanelStar& s : in.stars) {
        if (!sub.empty()) sub += "  \u00B7  ";
        if (in.letters) sub += letterof(s.k) + ": ";
        sub += in.sys.stars[static_cast<std::size_t>(s.k)].desc;
    }
    g.shapes.emplace_back(Text{kPad, kSubBase, fittext(sub, kSmall, false, kPanelW - 2 * kPad),
                               kSmall, false, Anchor::Start, kSoftInk});
}

}  // namespace

Group panelgroup(const PanelInput& in, double& height) {
    const starrec& first = in.sys.stars[static_cast<std::size_t>(in.stars.front().k)];
    const std::vector<Body> bodies = bodiesof(in.pass);
    const std::optional<LogAxis> axis = axisfor(first, bodies);
    // Without a distance axis the panel ends below the stars' names.
    const auto count = static_cast<double>(in.stars.size());
    height = axis ? kPanelH : kRowY + 62 + kStarLine * count;

    Group g;
    g.kind = GroupKind::Panel;
    g.title = cleantext(in.title);
    g.shapes.emplace_back(
        Rect{0.5, 0.5, kPanelW - 1, height - 1, 8, {kPanelFill, kPanelEdge, 1, 1, false}});
    headings(g, in);
    if (axis) {
        const std::vector<Tick> marks = ticks(*axis);
        g.children.push_back(zonesgroup(first, *axis, marks, !bodies.empty()));
        g.children.push_back(axisgroup(marks));
    }
    for (Group& s : stargroups(in.sys, in.stars, kStarAreaLeft, kStarAreaRight, kRowY, kRowY + 58,
                               in.letters, in.fmt)) {
        g.children.push_back(std::move(s));
    }
    if (axis) bodygroups(g, in, *axis, bodies);
    if (bodies.empty()) {
        Group note;
        note.kind = GroupKind::Note;
        note.shapes.emplace_back(Text{(kPlotLeft + kPlotRight) / 2, kRowY + 5, "No planets", 14,
                                      false, Anchor::Middle, kSoftInk});
        g.children.push_back(std::move(note));
    }
    return g;
}

}  // namespace orrinth
