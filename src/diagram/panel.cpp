/*
 * Builds the picture of one separate system: a rounded frame, a heading row, and then one of two
 * bodies. The first is a compact row of its stars with a "No planets" note. The second is a
 * logarithmic distance axis carrying zones, planet and belt columns, the stars and the companions.
 * bodiesof collects the bodies from the star's pass, axisfor spans the axis, bodygroups spreads
 * the columns and finds the axis height, and panelgroup puts the pieces together in drawing order.
 * The frame is pushed first as an empty placeholder so it lies under everything, and is filled in
 * once the height is known. `used` collects flags for the legend.
 */
#include "diagram/panel.h"

#include <algorithm>
#include <optional>

#include "diagram/bodies.h"
#include "diagram/bounds.h"
#include "diagram/companions.h"
#include "diagram/facts.h"
#include "diagram/logaxis.h"
#include "diagram/palette.h"
#include "diagram/spread.h"
#include "diagram/textfit.h"
#include "diagram/zones.h"

namespace orrinth {

namespace {

using namespace layout;

constexpr double kColumnGap = 6;
constexpr double kAxisGap = 22;      // from the lowest column to the axis
constexpr double kUnderAxis = 30;    // the tick labels below the axis
constexpr double kCompactHigh = 40;  // the stars of a panel without planets
constexpr double kCompactGap = 8;

// One body drawn on the axis: a slot of the pass and the number it is shown under.
struct Body {
    const Planet* planet;
    int number;  // 0: a belt
};

// Walks slots 1..lastslot. A present planet gets the next number from 1, an absent belt slot gets
// 0, and any other empty slot is dropped. Planets are therefore numbered without gaps: slots
// planet, belt, empty, planet give numbers 1, 0, 2.
std::vector<Body> bodiesof(const StarPass* pass) {
    std::vector<Body> out;
    // A star without a pass has no bodies, which sends panelgroup down the compact path.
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

// The axis runs from the smallest to the largest positive distance among the zone limits 1..5,
// when the star has zones, and the bodies' orbits. With limits 0.5..40 and orbits 0.2 and 5, it
// spans 0.2..40.
std::optional<LogAxis> axisfor(const starrec& star, const std::vector<Body>& bodies,
                               const Measures& m) {
    double lo = 0, hi = 0;
    auto take = [&](double au) {
        // Zero, negative and NaN distances are skipped, since a log axis cannot show them.
        if (!(au > 0)) return;
        // lo stays 0 until the first positive value, so 0 means "not yet set".
        lo = lo > 0 ? std::min(lo, au) : au;
        hi = std::max(hi, au);
    };
    if (haszones(star)) {
        for (int z = 1; z <= 5; ++z) take(star.limits[static_cast<std::size_t>(z)]);
    }
    for (const Body& b : bodies) take(static_cast<double>(b.planet->orbdist));
    // Nothing positive to show gives no axis, and the panel is drawn compact even when it has
    // bodies.
    if (!(lo > 0)) return std::nullopt;
    return logaxis(lo, hi, m.plotleft, m.axisright());
}

// The baseline plus one tick per mark. A labelled tick is major, 5 long with its label 18 below
// the axis; an unlabelled one is 3 long.
Group axisgroup(const std::vector<Tick>& ticks, double axisy, const Measures& m) {
    Group g;
    g.kind = GroupKind::axis;
    const Paint ink{{}, kSoftInk, 1, 1, false};
    g.shapes.emplace_back(Line{m.plotleft, axisy, m.axisright(), axisy, ink});
    for (const Tick& t : ticks) {
        const bool major = !t.label.empty();
        g.shapes.emplace_back(Line{t.x, axisy, t.x, axisy + (major ? 5 : 3), ink});
        if (major)
            g.shapes.emplace_back(
                Text{t.x, axisy + 18, t.label, m.tick, false, Anchor::middle, kSoftInk});
    }
    // The unit sits bold at the axis's left, right-aligned 28 before the plot starts, level with
    // the tick labels.
    g.shapes.emplace_back(
        Text{m.plotleft - 28, axisy + 18, "AU", m.tick, true, Anchor::end, kSoftInk});
    return g;
}

// The bodies' columns spread along the axis, each with its leader; the axis
// stands below the lowest of them.
std::vector<Group> bodygroups(const PanelInput& in, const LogAxis& axis,
                              const std::vector<Body>& bodies, const Measures& m, Used& used,
                              double& axisy) {
    // Each column is built around x = 0. half is its larger reach to either side, so spread can
    // treat it as symmetric, and wanted is its orbit's x on the axis.
    std::vector<Column> columns;
    std::vector<double> wanted, half;
    for (const Body& b : bodies) {
        if (b.number > 0) {
            columns.push_back(planetcolumn(*b.planet, in.planetprefix + " " + integer(b.number),
                                           b.number, m, in.fmt, used));
        } else {
            columns.push_back(beltcolumn(*b.planet, m, in.fmt));
            // Recorded so the legend explains the belt's look.
            used.belts = true;
        }
        const Box box = groupbounds(columns.back().group);
        half.push_back(std::max(-box.x0, box.x1));
        wanted.push_back(axis.x(static_cast<double>(b.planet->orbdist)));
    }
    const std::vector<double> xs = spread(wanted, half, kColumnGap, m.plotleft, m.axisright());
    // The axis lies at least kLeastAxisDrop below the star row, and kAxisGap below the deepest
    // column foot.
    axisy = m.rowy() + kLeastAxisDrop;
    for (const Column& c : columns) axisy = std::max(axisy, c.foot + kAxisGap);
    std::vector<Group> out;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        Group g = std::move(columns[i].group);
        // The column moves to its spread centre. Its leader runs from its foot at that centre to
        // its orbit's x on the axis, so a displaced column still points at its orbit.
        shift(g, xs[i], 0);
        addleader(g, xs[i], wanted[i], columns[i].foot, axisy);
        out.push_back(std::move(g));
    }
    return out;
}

// The pass's Oort cloud is used when it has orbits; otherwise the system's own value is used.
std::string oortword(const PanelInput& in) {
    const bool rolled = in.pass && in.pass->numorbits > 0;
    return oortcloudtext(rolled ? in.pass->oortcloud : in.sys.oortcloud);
}

// The title, the Oort cloud and the stars' descriptions; returns the foot of
// their ink, which the stars' letters keep below.
double headings(Group& g, const PanelInput& in, const Measures& m) {
    // The Oort text is right-aligned at the right padding. The bold title is shortened in its
    // middle to fit what is left, less a 16-wide gap.
    const std::string oort = "Oort cloud: " + cleantext(oortword(in));
    const double oortw = textwidth(oort, m.small);
    const double right = m.panelw() - m.pad;
    g.shapes.emplace_back(Text{right, m.titlebase, oort, m.small, false, Anchor::end, kSoftInk});
    g.shapes.emplace_back(Text{m.pad, m.titlebase,
                               fitmiddle(in.title, m.title, true, right - m.pad - oortw - 16),
                               m.title, true, Anchor::start, kInk});
    std::string sub;
    // Star descriptions are joined by a spaced middle dot, each prefixed by its letter when
    // letters are shown.
    for (const PanelStar& s : in.stars) {
        if (!sub.empty()) sub += "  \u00B7  ";
        if (in.letters) sub += letterof(s.k) + ": ";
        sub += in.sys.stars[static_cast<std::size_t>(s.k)].desc;
    }
    g.shapes.emplace_back(Text{m.pad, m.subbase, fittext(sub, m.small, false, right - m.pad),
                               m.small, false, Anchor::start, kSoftInk});
    // One below the subtitle's ink; stargroups keeps every star letter below this ceiling.
    return shapebounds(g.shapes.back()).y1 + 1;
}

// Only the stars, small, and a note that there is nothing to draw around them.
double compact(Group& g, const PanelInput& in, double ceiling, const Measures& m) {
    // The discs are centred in a kCompactHigh band under the plot top. Their type lines start a
    // gap plus one tick height below the band.
    const double y = m.plottop + kCompactHigh / 2;
    const double labeltop = m.plottop + kCompactHigh + kCompactGap + m.tick;
    for (Group& s :
         stargroups(in.sys, in.stars, {m.starleft, m.starright, y, kCompactHigh, labeltop, ceiling},
                    in.letters, m, in.fmt))
        g.children.push_back(std::move(s));
    Group note;
    note.kind = GroupKind::note;
    note.shapes.emplace_back(
        Text{m.plotleft, y + 5, "No planets", m.small + 2, false, Anchor::start, kSoftInk});
    g.children.push_back(std::move(note));
    // Height is the last type line's baseline plus a gap: one kStarLine per star after the first.
    return labeltop + kStarLine * static_cast<double>(in.stars.size() - 1) + kCompactGap;
}

}  // namespace

// in.stars must not be empty, since its front gives the first star. That star's zones and
// companions are the only ones drawn.
Group panelgroup(const PanelInput& in, const Measures& m, Used& used, double& height) {
    const int firstk = in.stars.front().k;
    const starrec& first = in.sys.stars[static_cast<std::size_t>(firstk)];
    const std::vector<Body> bodies = bodiesof(in.pass);
    // Without bodies there is no axis, so the compact layout is used.
    const std::optional<LogAxis> axis = bodies.empty() ? std::nullopt : axisfor(first, bodies, m);

    Group g;
    g.kind = GroupKind::panel;
    g.title = cleantext(in.title);
    g.shapes.emplace_back(Rect{});  // the frame, once the height is known
    const double ceiling = headings(g, in, m);
    // The || keeps a true value left by an earlier panel.
    for (const PanelStar& s : in.stars)
        used.nebula = used.nebula || drawnasnebula(in.sys.stars[static_cast<std::size_t>(s.k)]);
    if (!axis) {
        height = compact(g, in, ceiling, m);
    } else {
        double axisy = 0;
        std::vector<Group> columns = bodygroups(in, *axis, bodies, m, used, axisy);
        const std::vector<Tick> marks = ticks(*axis);
        // Zone edges are computed before the columns join the panel, because backmoonrows is given
        // each column together with these edges.
        const std::vector<Line> edges = zoneedges(first, *axis, axisy, m);
        for (Group& c : columns) backmoonrows(c, edges);
        // Children are drawn in push order, so zones lie under the axis, the axis under the stars,
        // and these under the columns and companions.
        g.children.push_back(zonesgroup(first, *axis, marks, true, axisy, m));
        g.children.push_back(axisgroup(marks, axisy, m));
        const double count = static_cast<double>(in.stars.size());
        // The star row gets a box 84 high, with its type lines from 58 below the row.
        const double labeltop = m.rowy() + 58;
        for (Group& s : stargroups(in.sys, in.stars,
                                   {m.starleft, m.starright, m.rowy(), 84, labeltop, ceiling},
                                   in.letters, m, in.fmt))
            g.children.push_back(std::move(s));
        for (Group& c : columns) g.children.push_back(std::move(c));
        // Starts at the foot of the tick labels; companiongroups may move it lower.
        double bottom = axisy + kUnderAxis - 6;
        for (Group& c : companiongroups(in.sys, firstk, in.names, *axis, axisy, m, bottom)) {
            used.companions = true;
            g.children.push_back(std::move(c));
        }
        // The panel ends at the lowest of the companions' foot plus 6, the tick labels, or the
        // star type lines.
        height = std::max({bottom + 6, axisy + kUnderAxis, labeltop + kStarLine * count});
    }
    // Inset by half a pixel so the 1-wide edge falls inside the panel's width and height, with
    // corners of radius 8.
    g.shapes.front() =
        Rect{0.5, 0.5, m.panelw() - 1, height - 1, 8, {kPanelFill, kPanelEdge, 1, 1, false}};
    return g;
}

}  // namespace orrinth
