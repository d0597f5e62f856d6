// What a reader could not make out on seeded systems: moon rows under zone
// boundaries, a star's letter in the text above it, a white companion's mark on
// the white panel, two companions at one distance under one name, and a
// nebula's ring the legend did not explain.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "diagram/bounds.h"
#include "diagram/palette.h"
#include "diagramtestutil.h"
#include "flow/diagramof.h"

namespace orrinth {
namespace {

using test::eachgroup;
using test::texts;

// Strict comparisons mean boxes that only share an edge do not meet: a box ending at x1 = 10 and
// one starting at x0 = 10 count as apart.
bool meets(const Box& a, const Box& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

// Only direct children of g are returned, not deeper groups, and the pointers point into
// g.children, so they hold only while g is not changed.
std::vector<const Group*> childrenof(const Group& g, GroupKind kind) {
    std::vector<const Group*> out;
    for (const Group& c : g.children) {
        if (c.kind == kind) out.push_back(&c);
    }
    return out;
}

// Filled by moonrowcrossings for one whole scene; unbacked is raised only after crossed, so it
// never exceeds crossed.
struct Crossings {
    int crossed = 0;   // moon-row shapes a zone boundary runs through
    int unbacked = 0;  // of them, those not on their planet's chip
};

// For each top-level group it first gathers the boxes of the boundary lines in its zone children,
// then checks every shape in each planet's moons subtree against them. A shape that meets a
// boundary is counted, and counted again as unbacked unless it lies wholly inside one of its own
// planet's chips.
Crossings moonrowcrossings(const Scene& scene) {
    Crossings c;
    for (const Group& panel : scene.groups) {
        std::vector<Box> edges;
        for (const Group* zones : childrenof(panel, GroupKind::zone)) {
            for (const Shape& s : zones->shapes) {
                const Line* l = std::get_if<Line>(&s);
                // Only lines stroked with kZoneEdge or with the ink of zonelook(2) count as
                // boundaries; any other shape in the zone groups is ignored.
                if (l && (l->paint.stroke == kZoneEdge || l->paint.stroke == zonelook(2).ink))
                    edges.push_back(shapebounds(s));
            }
        }
        for (const Group* planet : childrenof(panel, GroupKind::planet)) {
            std::vector<Box> chips;
            for (const Shape& s : planet->shapes) {
                const Rect* r = std::get_if<Rect>(&s);
                // A chip is a rect filled with the panel colour and drawn without a stroke. Chips
                // are gathered per planet, so a moon row is backed only by its own planet's chip,
                // never a neighbour's.
                if (r && r->paint.fill == kPanelFill && !r->paint.stroke)
                    chips.push_back(shapebounds(s));
            }
            for (const Group* moons : childrenof(*planet, GroupKind::moons)) {
                eachgroup({*moons}, [&](const Group& g) {
                    for (const Shape& s : g.shapes) {
                        const Box b = shapebounds(s);
                        // Shapes that meet no boundary are skipped and count toward neither total.
                        if (std::none_of(edges.begin(), edges.end(),
                                         [&](const Box& e) { return meets(b, e); }))
                            continue;
                        ++c.crossed;
                        // none_of gives a bool, so this adds 1 exactly when no chip contains the
                        // whole of b, and 0 otherwise.
                        c.unbacked += std::none_of(chips.begin(), chips.end(),
                                                   [&](const Box& chip) { return b.inside(chip); });
                    }
                });
            }
        }
    }
    return c;
}

TEST(DiagramLegibility, ZoneBoundariesCrossMoonRowsOnlyOverTheirPlanetsChip) {
    // Seeds whose boundaries ran through bare moon rows.
    const struct {
        std::uint64_t seed;
        DiagramLayout layout;
    } cases[] = {
        {3, DiagramLayout::screen},  {22, DiagramLayout::screen}, {152, DiagramLayout::screen},
        {110, DiagramLayout::print}, {1, DiagramLayout::print},   {15, DiagramLayout::print},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seed);
        const Crossings found =
            moonrowcrossings(systemscene(test::generated(c.seed), {}, c.layout));
        // Without at least one crossing, unbacked == 0 would pass without testing anything.
        EXPECT_GT(found.crossed, 0) << "the seed no longer shows the case";
        EXPECT_EQ(found.unbacked, 0);
    }
}

TEST(DiagramLegibility, EveryPhenomenonsLetterClearsTheTextAboveIt) {
    // A nebula's wide halo once lifted its letter into the stars' descriptions;
    // every phenomenon in turn takes star A's place in that compact panel.
    for (const char* name : {"Black Hole", "Neutron Star", "Pulsar", "Protostar", "T Tauri Star",
                             "Variable Star", "Planetary Nebula", "Lazarus Star"}) {
        for (const DiagramLayout layout : {DiagramLayout::screen, DiagramLayout::print}) {
            SCOPED_TRACE(name);
            // The third flag is the one the legend test below calls the nova box. The seed gives
            // two star letters, as checked at the end.
            Generation g = test::generated(24717, std::nullopt, {false, false, true});
            // Only stars[1]'s description changes between runs; the rest of the generated system
            // stays as rolled.
            g.sys.stars[1].desc = std::string("Stellar Phenomenon: ") + name + "!";
            const Scene scene = systemscene(g, {}, layout);
            int letters = 0;
            for (const Group& panel : scene.groups) {
                if (panel.kind != GroupKind::panel) continue;
                // Only texts held directly by the panel are added, not those of its child groups,
                // so above.y1 is the bottom of the lowest such text.
                Box above;  // the panel's own texts: title, Oort cloud, descriptions
                for (const Shape& s : panel.shapes) {
                    if (std::holds_alternative<Text>(s)) above.add(shapebounds(s));
                }
                for (const Group* star : childrenof(panel, GroupKind::star)) {
                    for (const Shape& s : star->shapes) {
                        const Text* t = std::get_if<Text>(&s);
                        // A one-character text in a star group is taken as its letter. size()
                        // counts bytes, so a letter written with more than one byte would not be
                        // counted.
                        if (!t || t->text.size() != 1) continue;
                        ++letters;
                        EXPECT_GE(shapebounds(s).y0, above.y1) << star->title;
                    }
                }
            }
            // Exactly two letters over all panels, so a letter that vanished or was doubled fails
            // even if no overlap is found.
            EXPECT_EQ(letters, 2);
        }
    }
}

// WCAG's contrast ratio of two sRGB colours.
double contrast(Colour a, Colour b) {
    // Reads rgb as 0xRRGGBB: i = 0 shifts 16 for red, i = 1 shifts 8 for green, i = 2 shifts 0 for
    // blue. Each channel is turned to linear light and then weighted, so white gives 1.0 and black
    // gives 0.
    auto luminance = [](Colour c) {
        double sum = 0;
        const double weights[] = {0.2126, 0.7152, 0.0722};
        for (int i = 0; i < 3; ++i) {
            const double v = ((c.rgb >> (16 - 8 * i)) & 0xFFU) / 255.0;
            sum += weights[i] * (v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
        }
        return sum;
    };
    const double la = luminance(a), lb = luminance(b);
    // Does not depend on the order of a and b, and ranges from 1 to 21; white on black gives (1 +
    // 0.05) / (0 + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(DiagramLegibility, EveryCompanionMarkIsOutlinedToShowOnThePanel) {
    // 1941: white stars at 500 AU; 1356: white, orange and red; 6691, 135 others.
    for (const std::uint64_t seed : {1941u, 1356u, 6691u, 135u}) {
        SCOPED_TRACE(seed);
        int marks = 0;
        eachgroup(systemscene(test::generated(seed)).groups, [&](const Group& g) {
            if (g.kind != GroupKind::companion) return;
            for (const Shape& s : g.shapes) {
                const Polygon* mark = std::get_if<Polygon>(&s);
                if (!mark) continue;
                ++marks;
                // A failing ASSERT here returns only from the lambda for this group; eachgroup
                // goes on to the remaining groups.
                ASSERT_TRUE(mark->paint.stroke) << g.title;
                EXPECT_GE(mark->paint.width, 1) << g.title;
                // Non-text contrast, as a thin outline needs it.
                EXPECT_GE(contrast(*mark->paint.stroke, kPanelFill), 3) << g.title;
            }
        });
        EXPECT_GT(marks, 0);
    }
}

TEST(DiagramLegibility, CompanionsAtOneDistanceAreNamedTogetherWithAMarkEach) {
    const Scene scene = systemscene(test::generated(1356));
    const Group* shared = nullptr;
    // If several companion groups have a joined title, the last one visited is kept.
    eachgroup(scene.groups, [&](const Group& g) {
        if (g.kind == GroupKind::companion && g.title.find(" and ") != std::string::npos)
            shared = &g;
    });
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->title, "Prduvobd A and Prduvobd C, 700 AU from D");
    EXPECT_EQ(texts(*shared), std::vector<std::string>{"A, C 700 AU"});
    std::vector<Box> marks;
    for (const Shape& s : shared->shapes) {
        if (std::holds_alternative<Polygon>(s)) marks.push_back(shapebounds(s));
    }
    ASSERT_EQ(marks.size(), 2u);
    // Assumes the marks are listed in drawing order; the second must start more than 4 units to
    // the right of the first.
    EXPECT_GT(marks[1].x0, marks[0].x0 + 4) << "the second mark hides the first";
    // Two facts, one for each of the two marks.
    EXPECT_EQ(shared->facts.size(), 2u);
}

TEST(DiagramLegibility, TheLegendExplainsTheNebulasRingWhereOneIsDrawn) {
    // seed, nova box, a nebula drawn
    const struct {
        std::uint64_t seed;
        bool nova;
        bool nebula;
    } cases[] = {{24717, true, true}, {24717, false, true}, {1356, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seed);
        const Scene scene =
            systemscene(test::generated(c.seed, std::nullopt, {false, false, c.nova}));
        // The legend must be the last top-level group; the ASSERT stops the test before legend is
        // read as the wrong kind.
        const Group& legend = scene.groups.back();
        ASSERT_EQ(legend.kind, GroupKind::legend);
        const std::vector<std::string> shown = texts(legend);
        const bool explained = std::any_of(shown.begin(), shown.end(), [](const std::string& t) {
            return t.find("planetary nebula") != std::string::npos;
        });
        EXPECT_EQ(explained, c.nebula);
        const bool dashed =
            std::any_of(legend.shapes.begin(), legend.shapes.end(), [](const Shape& s) {
                const Circle* ring = std::get_if<Circle>(&s);
                return ring && ring->paint.dashed;
            });
        // The explaining text and the dashed ring must both appear exactly when a nebula is drawn,
        // so one cannot be shown without the other.
        EXPECT_EQ(dashed, c.nebula);
    }
}

}  // namespace
}  // namespace orrinth
