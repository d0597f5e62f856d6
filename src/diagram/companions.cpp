#include "diagram/companions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/numformat.h"
#include "diagram/facts.h"
#include "diagram/palette.h"
#include "diagram/stars.h"
#include "diagram/textfit.h"
#include "stars/geometry.h"

namespace orrinth {

namespace {

constexpr double kMarkR = 6.5;
constexpr double kLabelDrop = 34;  // below the axis, under the tick labels
constexpr double kLabelGap = 8;

}  // namespace

Polygon companionmark(double cx, double cy, double r, Colour fill, Colour edge) {
    Polygon p;
    for (int i = 0; i < 8; ++i) {
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 4;
        const double d = i % 2 == 0 ? r : r * 0.38;
        p.points.push_back({cx + d * std::cos(a), cy + d * std::sin(a)});
    }
    p.paint = {fill, edge, 1, 1, false};
    return p;
}

std::vector<Group> companiongroups(const StarSystem& sys, int first,
                                   const std::vector<std::string>& names, const LogAxis& axis,
                                   double axisy, const Measures& m, double& bottom) {
    struct Found {
        int k;
        int au;
        double x;
    };
    std::vector<Found> found;
    for (int k = 1; k <= sys.numstars && k <= 4; ++k) {
        if (k == first) continue;
        const int au = sys.separation(pairof(first, k));
        if (au > 0 && au >= axis.lo && au <= axis.hi) found.push_back({k, au, axis.x(au)});
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.x < b.x; });

    std::vector<Group> out;
    double lastright = -1e9, y = axisy + kLabelDrop;
    for (const Found& f : found) {
        const starrec& star = sys.stars[static_cast<std::size_t>(f.k)];
        const StarLook look = starlook(star);
        const std::string au = integer(f.au) + " AU";
        const std::string text = letterof(f.k) + " " + au;
        Group g;
        g.kind = GroupKind::Companion;
        g.title = names[static_cast<std::size_t>(f.k)] + ", " + au + " from " + letterof(first);
        g.facts = {star.desc};
        g.shapes.emplace_back(companionmark(f.x, axisy, kMarkR, look.fill, look.edge));
        const double w = textwidth(text, m.tick, true);
        const double x = std::clamp(f.x, m.plotleft + w / 2, m.axisright() - w / 2);
        // A label that would run into the one before it takes the next line.
        if (x - w / 2 < lastright + kLabelGap) y += layout::kLine;
        g.shapes.emplace_back(Text{x, y, text, m.tick, true, Anchor::Middle, kSoftInk});
        lastright = x + w / 2;
        bottom = std::max(bottom, y + 4);
        out.push_back(std::move(g));
    }
    return out;
}

}  // namespace orrinth
