/*
 * Places a star's companions on its orbit axis. companiongroups collects stars 1 to 4, other than
 * `first`, whose separation falls in the axis range, sorts them by x and takes runs of equal
 * distance. For each run, distancegroup draws one star-shaped mark per star, spread sideways about
 * that distance, with their facts and one joint title. Each group then gets a label below the
 * axis, dropped a line when it would run into the previous label, and `bottom` is raised to the
 * lowest label.
 */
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
constexpr double kMarkStep = 9;    // between the marks of stars at one distance
constexpr double kLabelDrop = 34;  // below the axis, under the tick labels
constexpr double kLabelGap = 8;

struct Found {
    int k;
    int au;
    double x;
};

// "Ab A", "Ab A and Ab C", "Ab A, Ab B and Ab C".
std::string joined(const std::vector<std::string>& items, const char* last) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // `last` separates only the final pair. With " and ", {A, B, C} becomes "A, B and C".
        // label passes ", ", so its letters are all comma-separated.
        if (i > 0) out += i + 1 == items.size() ? last : ", ";
        out += items[i];
    }
    return out;
}

std::string distance(const std::vector<Found>& at) {
    // The run must not be empty. All its entries share one distance, so the first one gives it.
    return integer(at.front().au) + " AU";
}

// "A 700 AU", "A, C 700 AU".
std::string label(const std::vector<Found>& at) {
    std::vector<std::string> letters;
    for (const Found& f : at) letters.push_back(letterof(f.k));
    return joined(letters, ", ") + " " + distance(at);
}

// The stars at one distance, each its mark, the marks centred together on the
// distance; one title names them all.
Group distancegroup(const StarSystem& sys, int first, const std::vector<std::string>& names,
                    const std::vector<Found>& at, double axisy) {
    std::vector<std::string> titles;
    Group g;
    g.kind = GroupKind::companion;
    for (std::size_t i = 0; i < at.size(); ++i) {
        // Stars are indexed directly by their 1-based number k, as are the names.
        const starrec& star = sys.stars[static_cast<std::size_t>(at[i].k)];
        titles.push_back(names[static_cast<std::size_t>(at[i].k)]);
        // A fact is prefixed with the star's letter only when several stars share the distance.
        g.facts.push_back(at.size() > 1 ? letterof(at[i].k) + ": " + star.desc : star.desc);
        // The marks are centred on the distance. Three stars sit at −9, 0 and +9, and two at −4.5
        // and +4.5.
        const double dx =
            (static_cast<double>(i) - static_cast<double>(at.size() - 1) / 2) * kMarkStep;
        g.shapes.emplace_back(companionmark(at[i].x + dx, axisy, kMarkR, starlook(star).fill));
    }
    g.title = joined(titles, " and ") + ", " + distance(at) + " from " + letterof(first);
    return g;
}

}  // namespace

Polygon companionmark(double cx, double cy, double r, Colour fill) {
    Polygon p;
    for (int i = 0; i < 8; ++i) {
        // Eight points start at the top (−π/2) and step by 45°, alternating between the full
        // radius and 0.38 of it, which gives a four-pointed star.
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 4;
        const double d = i % 2 == 0 ? r : r * 0.38;
        p.points.push_back({cx + d * std::cos(a), cy + d * std::sin(a)});
    }
    p.paint = {fill, kOutline, 1, 1, false};
    return p;
}

std::vector<Group> companiongroups(const StarSystem& sys, int first,
                                   const std::vector<std::string>& names, const LogAxis& axis,
                                   double axisy, const Measures& m, double& bottom) {
    std::vector<Found> found;
    for (int k = 1; k <= sys.numstars && k <= 4; ++k) {
        if (k == first) continue;
        const int au = sys.separation(pairof(first, k));
        // Separations of 0 or less are skipped, as are any outside the axis range.
        if (au > 0 && au >= axis.lo && au <= axis.hi) found.push_back({k, au, axis.x(au)});
    }
    // A stable sort keeps stars at the same x in ascending k order.
    std::stable_sort(found.begin(), found.end(),
                     [](const Found& a, const Found& b) { return a.x < b.x; });

    std::vector<Group> out;
    double lastright = -1e9, y = axisy + kLabelDrop;
    for (auto from = found.begin(); from != found.end();) {
        // Equal distances give equal x, so after the sort each distance's stars are adjacent and
        // this finds the end of the run.
        const auto to =
            std::find_if(from, found.end(), [&](const Found& f) { return f.au != from->au; });
        const std::vector<Found> at(from, to);
        from = to;
        Group g = distancegroup(sys, first, names, at, axisy);
        const std::string text = label(at);
        const double w = textwidth(text, m.tick, true);
        const double x = std::clamp(at.front().x, m.plotleft + w / 2, m.axisright() - w / 2);
        // A label that would run into the one before it takes the next line.
        if (x - w / 2 < lastright + kLabelGap) y += layout::kLine;
        g.shapes.emplace_back(Text{x, y, text, m.tick, true, Anchor::middle, kSoftInk});
        lastright = x + w / 2;
        // The 4 below the baseline leaves room for the label's descent.
        bottom = std::max(bottom, y + 4);
        out.push_back(std::move(g));
    }
    return out;
}

}  // namespace orrinth
