// The faults a game master found by looking at sixty-one systems, each on the
// seed that showed it, and that they are gone.
#include <gtest/gtest.h>

#include <algorithm>

#include "diagram/bounds.h"
#include "diagram/layout.h"
#include "diagram/palette.h"
#include "diagramtestutil.h"
#include "flow/diagramof.h"

namespace orrinth {
namespace {

using test::eachgroup;
using test::texts;

// Returns the first depth-first match on both kind and title, or nullptr; later matches are
// ignored because found is set only once.
const Group* findgroup(const std::vector<Group>& groups, GroupKind kind, const std::string& title) {
    const Group* found = nullptr;
    eachgroup(groups, [&](const Group& g) {
        if (!found && g.kind == kind && g.title == title) found = &g;
    });
    return found;
}

// Collects note titles from every group below g, but not from g itself.
std::vector<std::string> marks(const Group& g) {
    std::vector<std::string> out;
    eachgroup(g.children, [&](const Group& inner) {
        if (inner.kind == GroupKind::note) out.push_back(inner.title);
    });
    return out;
}

bool holds(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Uses the default name, flags and layout, so the seed alone decides the system.
Scene sceneof(std::uint64_t seed) {
    return systemscene(test::generated(seed));
}

TEST(DiagramIssues, EveryLevelOfLifeAndBreathableAirHasItsOwnMarkAndWord) {
    // seed, planet, its marks, its word
    const struct {
        std::uint64_t seed;
        const char* planet;
        std::vector<std::string> marks;
        const char* word;
    } cases[] = {
        {3704, "Vefuxsio A 2", {"Complex life"}, "Dinosaurs"},
        {3704, "Vefuxsio A 4", {"Prebiotic molecules or unicellular life"}, "Prebiotic"},
        {3704, "Vefuxsio A 5", {"Prebiotic molecules or unicellular life"}, "Prebiotic"},
        {651, "Xaulfot B 3", {"Breathable air", "Intellect (I3: Intellect 3+)"}, "Mammals I3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.planet);
        const Scene scene = sceneof(c.seed);
        const Group* planet = findgroup(scene.groups, GroupKind::planet, c.planet);
        ASSERT_TRUE(planet);
        std::vector<std::string> got;
        // Only the planet's direct note children count here, unlike marks, which searches all
        // depths.
        for (const Group& child : planet->children) {
            if (child.kind == GroupKind::note) got.push_back(child.title);
        }
        // Titles are sorted before the comparison, so each expected list must be written in sorted
        // order.
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, c.marks);
        EXPECT_TRUE(holds(texts(*planet), c.word));
    }
}

TEST(DiagramIssues, MoonsWithLifeAreNamedByTheirNumberAndMoonClassesByLetter) {
    const Scene scene = sceneof(7797);
    const Group* moons = findgroup(scene.groups, GroupKind::moons, "Yaiboaaiao 3 moons (17)");
    ASSERT_TRUE(moons);
    const std::vector<std::string> shown = texts(*moons);
    for (const char* number : {"14", "15", "17"}) EXPECT_TRUE(holds(shown, number)) << number;
    std::vector<std::string> named = marks(*moons);
    EXPECT_EQ(named.size(), 3u);
    // starts_with("Moon 1") accepts Moon 14, 15 and 17 alike.
    for (const std::string& mark : named) EXPECT_TRUE(mark.starts_with("Moon 1")) << mark;
    EXPECT_TRUE(holds(shown, "D\u00D710")) << "each class by its letter and count";
}

TEST(DiagramIssues, TheLegendSaysWhatEachClassShownMeansAndThatSizesAreNotToScale) {
    const Scene scene = sceneof(651);
    const Group* legend = findgroup(scene.groups, GroupKind::legend, "Legend");
    ASSERT_TRUE(legend);
    const std::vector<std::string> shown = texts(*legend);
    for (const char* words : {"Planets and stars: sizes not to scale", "M nitrogen-oxygen air",
                              "T ringed giant", "J gas giant", "D planetoid, airless"}) {
        // Every phrase must be present except "J gas giant", which must be absent, because only
        // the classes shown are explained.
        EXPECT_EQ(holds(shown, words), std::string(words) != "J gas giant") << words;
    }
}

TEST(DiagramIssues, CompanionStarsAreMarkedOnTheAxisWithTheirDistance) {
    // seed, panel, marker text
    const struct {
        std::uint64_t seed;
        const char* panel;
        const char* marker;
    } cases[] = {
        {6691, "Qucoawafi A", "B 1100 AU"},
        {135, "Byuavoko B", "A 400 AU"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.panel);
        const Scene scene = sceneof(c.seed);
        const Group* panel = findgroup(scene.groups, GroupKind::panel, c.panel);
        ASSERT_TRUE(panel);
        bool found = false;
        // A marker counts only inside a companion group that is a direct child of the panel.
        for (const Group& child : panel->children)
            found = found || (child.kind == GroupKind::companion && holds(texts(child), c.marker));
        EXPECT_TRUE(found);
    }
}

TEST(DiagramIssues, SmallStarsAreDrawnOverLargeOnesWithTheirLettersInSight) {
    for (const std::uint64_t seed : {148506u, 1023230u, 1148u}) {
        SCOPED_TRACE(seed);
        const Scene scene = sceneof(seed);
        for (const Group& panel : scene.groups) {
            // Stars must come in order of non-increasing disc radius, so lastr starts above any
            // radius.
            double lastr = 1e9;
            for (const Group& star : panel.children) {
                if (star.kind != GroupKind::star) continue;
                // The glow, the halo if any, the disc: the disc is the last circle.
                const Circle* disc = nullptr;
                const Text* letter = nullptr;
                for (const Shape& s : star.shapes) {
                    // disc keeps the last circle of the star's shapes, and letter keeps the first
                    // text.
                    if (const Circle* c = std::get_if<Circle>(&s)) disc = c;
                    if (const Text* t = std::get_if<Text>(&s); t && !letter) letter = t;
                }
                ASSERT_TRUE(disc && letter);
                EXPECT_LE(disc->r, lastr) << star.title << " hides under a smaller star";
                lastr = disc->r;
                const Box box = shapebounds(*letter);
                const Box round{disc->cx - disc->r, disc->cy - disc->r, disc->cx + disc->r,
                                disc->cy + disc->r};
                const bool inside = box.inside(round);
                // The letter's box must lie wholly inside the disc's bounding square or wholly
                // clear of it on one side; when inside, its width may be at most 1.5 radii.
                const bool beside = box.y1 <= round.y0 || box.x1 <= round.x0 ||
                                    box.x0 >= round.x1 || box.y0 >= round.y1;
                EXPECT_TRUE(inside || beside) << star.title << "'s letter straddles its disc";
                if (inside) {
                    EXPECT_LE(box.x1 - box.x0, disc->r * 1.5) << star.title;
                }
            }
        }
    }
}

TEST(DiagramIssues, ZoneWordsAreNeverCrossedByTheirEdges) {
    for (const std::uint64_t seed : {46u, 1147u}) {
        SCOPED_TRACE(seed);
        const Scene scene = sceneof(seed);
        int temperate = 0;
        eachgroup(scene.groups, [&](const Group& g) {
            if (g.kind != GroupKind::zone) return;
            for (const Shape& s : g.shapes) {
                const Text* word = std::get_if<Text>(&s);
                if (!word || word->text != "Temperate") continue;
                ++temperate;
                const Box box = shapebounds(*word);
                // The word's horizontal middle must fall within an unstroked rect filled like
                // zonelook(2). No line may pass through its box, with each line's x1 taken as its
                // position.
                const double mid = (box.x0 + box.x1) / 2;
                bool inband = false;
                for (const Shape& other : g.shapes) {
                    if (const Line* l = std::get_if<Line>(&other)) {
                        EXPECT_FALSE(l->x1 > box.x0 && l->x1 < box.x1 &&
                                     std::max(l->y1, l->y2) > box.y0 &&
                                     std::min(l->y1, l->y2) < box.y1)
                            << "a line at " << l->x1 << " crosses the word";
                    }
                    const Rect* r = std::get_if<Rect>(&other);
                    if (r && r->paint.fill == zonelook(2).fill && !r->paint.stroke)
                        inband = inband || (mid > r->x && mid < r->x + r->w);
                }
                EXPECT_TRUE(inband) << "the word stands over its band";
            }
        });
        // At least one Temperate word must be found for each seed, or the checks above would pass
        // on nothing.
        EXPECT_GE(temperate, 1);
    }
}

TEST(DiagramIssues, PanelsWithoutPlanetsAreCompact) {
    const Scene scene = sceneof(643);
    std::vector<double> heights;
    for (const Group& g : scene.groups) {
        if (g.kind == GroupKind::panel)
            heights.push_back(shapebounds(g.shapes.front()).y1 - shapebounds(g.shapes.front()).y0);
    }
    ASSERT_EQ(heights.size(), 3u);  // A and C have no planets, B a dozen
    // Each panel without planets must be under 55% of the height of the panel with planets.
    EXPECT_LT(heights[0], heights[1] * 0.55);
    EXPECT_LT(heights[2], heights[1] * 0.55);
}

TEST(DiagramIssues, ThePrintLayoutPrintsEveryTextAtEightPointsOrMore) {
    for (const std::uint64_t seed : {651u, 7797u, 643u, 148506u}) {
        SCOPED_TRACE(seed);
        const Scene scene = systemscene(test::generated(seed), {}, DiagramLayout::print);
        EXPECT_EQ(scene.widthmm, 190);
        // Millimetres per pixel, divided by 25.4 mm per inch and multiplied by 72 points per inch,
        // give points per pixel.
        const double ptperpx = scene.widthmm / scene.width / 25.4 * 72;
        eachgroup(scene.groups, [&](const Group& g) {
            for (const Shape& s : g.shapes) {
                if (const Text* t = std::get_if<Text>(&s)) {
                    // Every text in every group, nested ones included, must reach 8 points once
                    // its size is converted.
                    EXPECT_GE(t->size * ptperpx, 8) << t->text;
                }
            }
        });
    }
}

}  // namespace
}  // namespace orrinth
