/*
 * Lays out the whole picture from top to bottom with a running y. It writes the system-type
 * sentence as heading lines, then one panel per separate system that geometryinfo lists, then a
 * legend. The legend is built from the Used flags the panels set. Each panel is built at the
 * origin and shifted to the margin and the current y.
 */
#include "diagram/systemdiagram.h"

#include "diagram/bounds.h"
#include "diagram/facts.h"
#include "diagram/legend.h"
#include "diagram/palette.h"
#include "diagram/panel.h"
#include "diagram/textfit.h"
#include "planets/perstarloop.h"
#include "stars/geometry.h"

namespace orrinth {

namespace {

constexpr std::size_t kHeadingLines = 3;

// Passes are held by star number minus 1; a star number below 1 or past the end gives null, and
// its panel is drawn compact.
const StarPass* passof(const DiagramInput& in, int k) {
    const auto i = static_cast<std::size_t>(k - 1);
    return k >= 1 && i < in.passes.size() ? &in.passes[i] : nullptr;
}

// The sentence in at most three lines, broken at spaces; a star name too long
// for them is shortened in its middle, so the sentence keeps its end.
std::vector<std::string> headinglines(const std::string& sentence, const std::string& name,
                                      const Measures& m) {
    // Up to four lines are allowed, so a result longer than three reveals that the sentence does
    // not fit.
    auto wrap = [&](const std::string& text) {
        return wraptext(text, m.heading, true, m.panelw(), kHeadingLines + 1);
    };
    const std::string clean = cleantext(sentence), cleanname = cleantext(name);
    std::vector<std::string> lines = wrap(clean);
    const std::size_t at = cleanname.empty() ? std::string::npos : clean.find(cleanname);
    if (lines.size() > kHeadingLines && at != std::string::npos) {
        // The widest shortened name that lets the sentence fit.
        double lo = 0, hi = textwidth(cleanname, m.heading, true);
        for (int step = 0; step < 24 && hi - lo > 1; ++step) {
            const double room = (lo + hi) / 2;
            std::string text = clean;
            text.replace(at, cleanname.size(), fitmiddle(cleanname, m.heading, true, room));
            if (wrap(text).size() <= kHeadingLines) {
                lo = room;
            } else {
                hi = room;
            }
        }
        std::string text = clean;
        text.replace(at, cleanname.size(), fitmiddle(cleanname, m.heading, true, lo));
        lines = wrap(text);
    }
    // Used when the name is not in the sentence or still too wide; the unshortened sentence is
    // then wrapped with a three-line limit.
    if (lines.size() > kHeadingLines) {
        lines = wraptext(clean, m.heading, true, m.panelw(), kHeadingLines);
    }
    return lines;
}

Group heading(const DiagramInput& in, const Measures& m, double& y) {
    Group g;
    g.kind = GroupKind::heading;
    g.title = cleantext(in.summary.systype);
    for (const std::string& line : headinglines(in.summary.systype, in.starname, m)) {
        // y is advanced before each line because it is the line's baseline, and the caller reads
        // it back as the heading's foot.
        y += m.headinglead;
        g.shapes.emplace_back(Text{m.margin, y, line, m.heading, true, Anchor::start, kInk});
    }
    return g;
}

std::string starname(const DiagramInput& in, int k) {
    // A lone star gets no letter after its name.
    if (in.sys.numstars == 1) return in.starname;
    return in.starname + " " + letterof(k);
}

}  // namespace

Scene systemdiagram(const DiagramInput& in) {
    const Measures& m = measuresof(in.layout);
    Scene scene;
    scene.width = m.width;
    scene.widthmm = m.widthmm;
    scene.title = cleantext(in.summary.systype);
    // Paper needs no tint of its own.
    scene.background = in.layout == DiagramLayout::print ? kPanelFill : kPaper;
    // Starts 6 above the margin, since the first line moves down a full lead; after the heading,
    // 0.7 of a lead separates it from the first panel.
    double y = m.margin - 6;
    scene.groups.push_back(heading(in, m, y));
    y += m.headinglead * 0.7;

    // Indexed by star number 1..4 with slot 0 unused; names past the fourth star stay empty.
    std::vector<std::string> names(5);
    for (int k = 1; k <= in.sys.numstars && k <= 4; ++k)
        names[static_cast<std::size_t>(k)] = starname(in, k);
    Used used;
    const GeometryInfo& info = geometryinfo(in.sys.geometry);
    for (int n = 0; n < info.numsystems; ++n) {
        const StarGroup& group = info.groups[static_cast<std::size_t>(n)];
        const int first = group.members[0];
        // The panel's title is the group's results label. Its planets are named after the first
        // star plus starletter, and star letters are shown only when there is more than one star.
        PanelInput panel{in.sys,
                         {},
                         passof(in, first),
                         in.texts.labels[static_cast<std::size_t>(n)],
                         in.starname + starletter(first, in.sys.numsystems),
                         in.sys.numstars > 1,
                         names,
                         in.fmt};
        for (int i = 0; i < group.count; ++i) {
            const int k = group.members[static_cast<std::size_t>(i)];
            panel.stars.push_back({k, names[static_cast<std::size_t>(k)]});
        }
        double height = 0;
        Group g = panelgroup(panel, m, used, height);
        shift(g, m.margin, y);
        scene.groups.push_back(std::move(g));
        // Each panel is followed by panelgap before the next one.
        y += height + m.panelgap;
    }
    double bottom = y - m.panelgap;
    // The legend starts halfway into the last gap; legendgroup sets bottom, and the margin is
    // added below it.
    scene.groups.push_back(legendgroup(used, m, y - m.panelgap / 2, bottom));
    scene.height = bottom + m.margin;
    return scene;
}

}  // namespace orrinth
