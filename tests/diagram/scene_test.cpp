// The scene's layout over the extreme systems: everything inside its panel,
// one group per body, the same bytes every time.
#include <gtest/gtest.h>

#include "diagram/bounds.h"
#include "diagram/svgwriter.h"
#include "diagramtestutil.h"
#include "flow/diagramof.h"

namespace orrinth {
namespace {

using test::eachgroup;

// Recurses through every child and adds each child's title to the failure message, so a stray
// shape can be traced to its group.
void expectinside(const Group& g, const Box& frame, const std::string& where) {
    for (const Shape& s : g.shapes) {
        const Box b = shapebounds(s);
        EXPECT_TRUE(b.inside(frame))
            << where << ": a shape at " << b.x0 << "," << b.y0 << " - " << b.x1 << "," << b.y1;
    }
    for (const Group& child : g.children) expectinside(child, frame, where + " / " + child.title);
}

// Groups other than panels only have to stay on the page. A panel's first shape is taken as its
// frame, and every shape of the panel, the frame included, must lie within it.
void expectlaidout(const Scene& scene) {
    const Box page{0, 0, scene.width, scene.height};
    int panels = 0;
    for (const Group& g : scene.groups) {
        if (g.kind != GroupKind::panel) {
            expectinside(g, page, "outside the panels");
            continue;
        }
        ++panels;
        const Box frame = shapebounds(g.shapes.front());
        EXPECT_TRUE(frame.inside(page));
        expectinside(g, frame, g.title);
    }
    EXPECT_GE(panels, 1);
}

// Text of one body's column never runs into another's.
void expectapart(const Scene& scene) {
    // Only planets that are direct children of a top-level group form columns, but each column
    // gathers texts from the planet's whole subtree. Every pair of columns is then checked with
    // the same strict overlap as meets elsewhere, so texts that only touch pass.
    for (const Group& panel : scene.groups) {
        std::vector<std::vector<Box>> columns;
        for (const Group& body : panel.children) {
            if (body.kind != GroupKind::planet) continue;
            columns.emplace_back();
            eachgroup({body}, [&](const Group& g) {
                for (const Shape& s : g.shapes) {
                    if (std::holds_alternative<Text>(s)) columns.back().push_back(shapebounds(s));
                }
            });
        }
        for (std::size_t i = 0; i < columns.size(); ++i) {
            for (std::size_t j = i + 1; j < columns.size(); ++j) {
                for (const Box& a : columns[i]) {
                    for (const Box& b : columns[j]) {
                        EXPECT_FALSE(a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1)
                            << panel.title << ": planets " << i + 1 << " and " << j + 1;
                    }
                }
            }
        }
    }
}

constexpr DiagramLayout kLayouts[] = {DiagramLayout::screen, DiagramLayout::print};

TEST(DiagramScene, ExtremeSystemsStayInsideTheirPanels) {
    // The lambda runs at once and pairs every extreme case with both layouts.
    for (const auto& [c, layout] : [] {
             std::vector<std::pair<test::ExtremeCase, DiagramLayout>> all;
             for (const test::ExtremeCase& c : test::extremecases())
                 for (DiagramLayout l : kLayouts) all.emplace_back(c, l);
             return all;
         }()) {
        SCOPED_TRACE(c.name);
        const Generation s = c.make();
        const Scene scene = systemscene(s, {}, layout);
        expectlaidout(scene);
        // One scene group for each record of the system.
        EXPECT_EQ(test::scenecount(scene), test::recordcount(s));
        eachgroup(scene.groups, [](const Group& g) {
            const bool body = g.kind == GroupKind::star || g.kind == GroupKind::planet ||
                              g.kind == GroupKind::belt || g.kind == GroupKind::moons;
            if (body) {
                EXPECT_FALSE(g.title.empty());
            }
        });
    }
}

TEST(DiagramScene, SeededSystemsStayInsideTheirPanelsWithTheirColumnsApart) {
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        // The three flags follow divisibility of the seed, so the 300 seeds mix them; seed 30 is
        // the first to set all three.
        const Generation s =
            test::generated(seed, std::nullopt, {seed % 2 == 0, seed % 3 == 0, seed % 5 == 0});
        for (DiagramLayout layout : kLayouts) {
            const Scene scene = systemscene(s, {}, layout);
            expectlaidout(scene);
            expectapart(scene);
            EXPECT_EQ(test::scenecount(scene), test::recordcount(s));
        }
        // Stops at the first failing seed, so one fault does not repeat over hundreds of seeds.
        if (HasFailure()) break;
    }
}

TEST(DiagramScene, LongNamesAreCutInSightAndWholeInTheTitles) {
    const auto cases = test::extremecases();
    // The ASSERT on the length guards the choice of cases[4] as the long-name case.
    const Generation s = cases[4].make();
    const std::string& name = s.starname;
    ASSERT_EQ(name.size(), 300u);
    const Scene scene = systemscene(s);
    bool titled = false;
    eachgroup(scene.groups, [&](const Group& g) {
        if (g.kind == GroupKind::planet && g.title.starts_with(name)) titled = true;
        for (const Shape& shape : g.shapes) {
            if (const Text* t = std::get_if<Text>(&shape)) {
                // No visible text may hold the whole name, while at least one planet title must
                // begin with it.
                EXPECT_EQ(t->text.find(name), std::string::npos);
            }
        }
    });
    EXPECT_TRUE(titled);
    EXPECT_EQ(scene.title, s.summary.systype);
    // The heading keeps the sentence's end and names the whole in its title.
    const Group& heading = scene.groups.front();
    ASSERT_EQ(heading.kind, GroupKind::heading);
    EXPECT_EQ(heading.title, s.summary.systype);
    EXPECT_LE(heading.shapes.size(), 3u);
    const std::string& last = std::get<Text>(heading.shapes.back()).text;
    // The ellipsis takes three bytes in UTF-8, so +3 skips it; what follows it must be the end of
    // the summary sentence.
    EXPECT_TRUE(s.summary.systype.ends_with(last.substr(last.find("\u2026") + 3))) << last;
}

TEST(DiagramScene, TheSameSystemGivesTheSameBytes) {
    for (const std::uint64_t seed : {3u, 7u, 11u}) {
        EXPECT_EQ(systemsvg(test::generated(seed)), systemsvg(test::generated(seed))) << seed;
    }
}

}  // namespace
}  // namespace orrinth
