#include "diagram/systemdiagram.h"

#include <array>
#include <set>

#include "diagram/bodies.h"
#include "diagram/bounds.h"
#include "diagram/facts.h"
#include "diagram/layout.h"
#include "diagram/palette.h"
#include "diagram/panel.h"
#include "diagram/textfit.h"
#include "planets/perstarloop.h"
#include "stars/geometry.h"

namespace orrinth {

namespace {

using namespace layout;

constexpr double kHeadingSize = 20;
constexpr double kHeadingLead = 26;
constexpr std::size_t kHeadingLines = 3;
constexpr double kLegendSize = 12;
constexpr double kLegendRow = 24;

// clang-format off
// The class letters in the order the legend lists them, with their words.
struct ClassWord {
    std::string_view letter;
    std::string_view text;
};
constexpr std::array<ClassWord, 10> kClassWords = {{
    {"D", "D"}, {"F", "F"}, {"G", "G"}, {"H", "H"}, {"J", "J gas giant"},
    {"K", "K"}, {"L", "L"}, {"M", "M"}, {"T", "T"}, {"Y", "Y"},
}};
// clang-format on

// What the shown planets use, for the legend.
struct Used {
    std::set<std::string, std::less<>> classes;
    bool belts = false, rings = false, life = false, moons = false;
};

const StarPass* passof(const DiagramInput& in, int k) {
    const auto i = static_cast<std::size_t>(k - 1);
    return k >= 1 && i < in.passes.size() ? &in.passes[i] : nullptr;
}

void noteuse(const StarPass* pass, Used& used) {
    if (!pass) return;
    const int slots = lastslot(pass->numorbits, pass->planetlist);
    for (int i = 1; i <= slots; ++i) {
        const Planet& p = pass->planetlist[static_cast<std::size_t>(i)];
        if (!p.present) {
            used.belts = used.belts || p.classno == kClassBelt;
            continue;
        }
        used.classes.insert(p.pclass);
        used.rings = used.rings || p.ringed;
        used.life = used.life || haslife(p.life);
        const std::vector<const moon*> moons = reportedmoons(p);
        // Past a dozen, moons are a count, and their colours are not seen.
        const bool dots = static_cast<int>(moons.size()) <= kMoonDots;
        for (const moon* m : moons) {
            if (dots) used.classes.insert(m->mclass);
            used.moons = true;
            used.life = used.life || haslife(m->life);
        }
    }
}

Group heading(const std::string& sentence, double& y) {
    Group g;
    g.kind = GroupKind::Heading;
    for (const std::string& line : wraptext(sentence, kHeadingSize, true, kPanelW, kHeadingLines)) {
        y += kHeadingLead;
        g.shapes.emplace_back(Text{kMargin, y, line, kHeadingSize, true, Anchor::Start, kInk});
    }
    return g;
}

Group legend(const Used& used, double top, double& bottom) {
    Group g;
    g.kind = GroupKind::Legend;
    g.title = "Legend";
    double x = kMargin, y = top + 14;
    auto place = [&](std::vector<Shape> swatch, double swatchw, std::string_view text) {
        const double w = swatchw + 6 + textwidth(text, kLegendSize) + 22;
        if (x + w > kWidth - kMargin && x > kMargin) x = kMargin, y += kLegendRow;
        Group s;
        s.shapes = std::move(swatch);
        shift(s, x, y);
        for (Shape& shape : s.shapes) g.shapes.push_back(std::move(shape));
        g.shapes.emplace_back(Text{x + swatchw + 6, y + 4, std::string(text), kLegendSize, false,
                                   Anchor::Start, kInk});
        x += w;
    };
    const Paint outline{{}, kOutline, 1, 1, false};
    for (const ClassWord& c : kClassWords) {
        if (!used.classes.contains(c.letter)) continue;
        Paint p = outline;
        p.fill = classcolour(c.letter);
        place({Circle{7, 0, 7, p}}, 14, c.text);
    }
    if (used.belts) {
        std::vector<Shape> dots;
        for (int i = 0; i < 5; ++i)
            dots.emplace_back(
                Circle{2.0 + i * 3, (i % 2 == 0 ? -3.0 : 3.0), 1.6, {kBeltDots, {}, 1, 1, false}});
        place(std::move(dots), 14, "Asteroid belt");
    }
    if (used.rings) {
        Paint disc = outline;
        disc.fill = Colour{0xBDBDBD};
        place(
            {Circle{11, 0, 5, disc}, Ellipse{11, 0, 11, 2.5, {{}, Colour{0x7D7264}, 2, 1, false}}},
            22, "Rings");
    }
    if (used.moons) {
        Paint p = outline;
        p.width = 0.6;
        p.fill = Colour{0x9E9E9E};
        place({Circle{3, 0, 2.7, p}}, 6, "Moons (coloured by class)");
    }
    if (used.life) place({lifemark(5, 0, 5)}, 10, "Life");
    bottom = y + 14;
    return g;
}

std::string starname(const DiagramInput& in, int k) {
    if (in.sys.numstars == 1) return in.starname;
    return in.starname + " " + letterof(k);
}

}  // namespace

Scene systemdiagram(const DiagramInput& in) {
    Scene scene;
    scene.width = kWidth;
    scene.title = cleantext(in.summary.systype);
    scene.background = kPaper;
    double y = kMargin - 6;
    scene.groups.push_back(heading(in.summary.systype, y));
    y += 18;

    Used used;
    const GeometryInfo& info = geometryinfo(in.sys.geometry);
    for (int n = 0; n < info.numsystems; ++n) {
        const StarGroup& group = info.groups[static_cast<std::size_t>(n)];
        const int first = group.members[0];
        PanelInput panel{in.sys,
                         {},
                         passof(in, first),
                         in.texts.labels[static_cast<std::size_t>(n)],
                         in.starname + starletter(first, in.sys.numsystems),
                         in.sys.numstars > 1,
                         in.fmt};
        for (int m = 0; m < group.count; ++m) {
            const int k = group.members[static_cast<std::size_t>(m)];
            panel.stars.push_back({k, starname(in, k)});
        }
        noteuse(panel.pass, used);
        double height = 0;
        Group g = panelgroup(panel, height);
        shift(g, kPanelX, y);
        scene.groups.push_back(std::move(g));
        y += height + kPanelGap;
    }
    double bottom = y - kPanelGap;
    Group key = legend(used, y, bottom);
    if (!key.shapes.empty())
        scene.groups.push_back(std::move(key));
    else
        bottom = y - kPanelGap;
    scene.height = bottom + kMargin;
    return scene;
}

}  // namespace orrinth
