// The map picture as a scene: a group per occupied hex, everything of a hex
// inside its outline, and a subsector on one printed page.
#include "region/mapscene.h"

#include <gtest/gtest.h>

#include <cmath>

#include "diagram/bounds.h"
#include "diagram/palette.h"
#include "flow/systemmaker.h"
#include "region/mapgrid.h"
#include "region/maplayout.h"
#include "region/maplegend.h"

namespace orrinth {
namespace {

// Makes each occupied hex's system from the site's seed and name with one SystemMaker, then
// summarises it. g is used only before the next call to make.
std::vector<HexSummary> summaries(std::uint64_t seed, MapSize size, Density density) {
    SystemMaker maker;
    std::vector<HexSummary> out;
    for (const HexSite& site : occupiedhexes(seed, size, density)) {
        const Generation& g = maker.make(site.seed, site.name);
        out.push_back(summarisehex(site, g.sys, g.passes));
    }
    return out;
}

// Keeps only the hex-kind groups, in scene order. The pointers point into scene.groups, so the
// scene must outlive the result.
std::vector<const Group*> hexgroups(const Scene& scene) {
    std::vector<const Group*> out;
    for (const Group& g : scene.groups)
        if (g.kind == GroupKind::hex) out.push_back(&g);
    return out;
}

TEST(MapScene, OneTitledGroupPerOccupiedHex) {
    const std::vector<HexSummary> hexes = summaries(42, MapSize::subsector, Density::standard);
    const Scene scene = mapscene({{MapSize::subsector, 42, Density::standard, {}}, {}, hexes, {}});
    const std::vector<const Group*> groups = hexgroups(scene);
    // One hex group per summary, matched by index, so the groups must come in the same order as
    // the summaries.
    ASSERT_EQ(groups.size(), hexes.size());
    for (std::size_t i = 0; i < hexes.size(); ++i) {
        EXPECT_EQ(groups[i]->title, hexcode(hexes[i].site.hex) + " " + hexes[i].site.name);
        ASSERT_GE(groups[i]->facts.size(), 2u);
        // The second fact repeats the seed and gives the command that remakes the system alone.
        EXPECT_EQ(groups[i]->facts[1],
                  "Seed " + std::to_string(hexes[i].site.seed) + ": orrinth-gen --seed " +
                      std::to_string(hexes[i].site.seed) + " --name " + hexes[i].site.name);
    }
}

// 190 x 259 mm: what A4 (210 x 297) and US Letter (216 x 279) both leave
// inside 10 mm margins.
TEST(MapScene, ASubsectorPrintsOnOnePage) {
    // Zones add their legend's entries.
    const std::vector<HexMarks> zones = {{{1, 1}, "", TravelZone::amber, false},
                                         {{1, 2}, "", TravelZone::red, false}};
    // Both densities are drawn with all three region flags and two zones, so the heading and the
    // legend carry their extra lines and entries.
    for (const Density density : {Density::rift, Density::dense}) {
        const std::vector<HexSummary> hexes = summaries(3, MapSize::subsector, density);
        const Scene scene =
            mapscene({{MapSize::subsector, 3, density, {true, true, true}}, {}, hexes, zones});
        // mm is millimetres per scene unit. Width times mm is widthmm itself, so the first check
        // bounds the page width, with 0.01 mm of slack for rounding; the second check converts the
        // height at the same scale.
        const double mm = scene.widthmm / scene.width;
        EXPECT_LE(scene.width * mm, 190.01);
        EXPECT_LE(scene.height * mm, 259);
    }
}

// Tests whether a point lies in a flat-topped hexagon of circumradius kRadius, boundary included.
// h is the half-height, √3/2 of the radius. The half-width narrows from the full radius at dy 0 to
// half of it at dy = h: radius 10 gives h ≈ 8.66 and a half-width of 5 there.
bool inhexagon(Point centre, double x, double y) {
    const double dx = std::abs(x - centre.x), dy = std::abs(y - centre.y);
    const double h = std::sqrt(3.0) / 2 * maplayout::kRadius;
    return dy <= h && dx <= maplayout::kRadius - dy / std::sqrt(3.0);
}

// Strict comparisons, so boxes that only share an edge do not count as overlapping.
bool overlap(const Box& a, const Box& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

// On a dense sector every kind of star and mark meets every name length: each
// shape stays inside its hex, and the name clear of the star and the marks.
TEST(MapScene, AHexKeepsItsDrawingInside) {
    // A dense sector has enough hexes to cover every kind of star, mark and name length.
    const std::vector<HexSummary> hexes = summaries(8, MapSize::sector, Density::dense);
    const Scene scene = mapscene({{MapSize::sector, 8, Density::dense, {}}, {}, hexes, {}});
    const std::vector<const Group*> groups = hexgroups(scene);
    ASSERT_EQ(groups.size(), hexes.size());
    for (std::size_t i = 0; i < hexes.size(); ++i) {
        // The hex's centre in scene units, from the sector's grid origin.
        const Point centre = hexcentre(hexes[i].site.hex, gridorigin(MapSize::sector));
        SCOPED_TRACE(groups[i]->title);
        std::vector<Box> boxes;
        // Shapes are boxed first, so a shape's index in the group is also its index in boxes. The
        // boxes of the marks' child groups follow.
        for (const Shape& s : groups[i]->shapes) boxes.push_back(shapebounds(s));
        for (const Group& mark : groups[i]->children) boxes.push_back(groupbounds(mark));
        for (const Box& b : boxes) {
            // The hexagon is convex, so having all four corners inside puts the whole box inside.
            // The message gives the box relative to the centre.
            EXPECT_TRUE(inhexagon(centre, b.x0, b.y0) && inhexagon(centre, b.x1, b.y0) &&
                        inhexagon(centre, b.x0, b.y1) && inhexagon(centre, b.x1, b.y1))
                << b.x0 - centre.x << " " << b.y0 - centre.y << " " << b.x1 - centre.x << " "
                << b.y1 - centre.y;
        }
        // The group's first Text shape is taken as the name.
        const auto name =
            std::find_if(groups[i]->shapes.begin(), groups[i]->shapes.end(),
                         [](const Shape& s) { return std::holds_alternative<Text>(s); });
        ASSERT_NE(name, groups[i]->shapes.end());
        const Box namebox = shapebounds(*name);
        const auto nameat = static_cast<std::size_t>(name - groups[i]->shapes.begin());
        for (std::size_t k = 0; k < boxes.size(); ++k) {
            // The name's box may meet only itself.
            EXPECT_TRUE(k == nameat || !overlap(namebox, boxes[k])) << k;
        }
    }
}

double luma(Colour c) {
    // Luma with the 0.299, 0.587 and 0.114 weights over the packed 0xRRGGBB value, ranging from 0
    // to 255: 0xFFFFFF gives 255 and 0x000000 gives 0.
    return 0.299 * (c.rgb >> 16) + 0.587 * ((c.rgb >> 8) & 0xFF) + 0.114 * (c.rgb & 0xFF);
}

// Printed in grey, the legend's star colours stay apart: two discs differ by 15
// or more in luma (of 255), or one of them carries a dot the other lacks.
TEST(MapLegend, StarColoursStayApartInGrey) {
    double bottom = 0;
    const Group legend = maplegend(maplayout::kPageWidth, 0, bottom, {});
    struct Swatch {
        std::string colour;
        double luma;
        bool dotted;
    };
    std::vector<Swatch> swatches;
    for (const char* colour :
         {"Red", "Orange", "Yellow", "Yellow-white", "White", "Blue-white", "Blue"}) {
        // The swatch is the first circle filled with that star's colour.
        const auto disc =
            std::find_if(legend.shapes.begin(), legend.shapes.end(), [&](const Shape& s) {
                const Circle* c = std::get_if<Circle>(&s);
                return c && c->paint.fill == starcolour(colour);
            });
        ASSERT_NE(disc, legend.shapes.end()) << colour;
        const Circle& d = std::get<Circle>(*disc);
        // A dot is any later circle on the same centre, under half the disc's radius and filled
        // with the star's edge colour.
        const bool dotted = std::any_of(disc + 1, legend.shapes.end(), [&](const Shape& s) {
            const Circle* c = std::get_if<Circle>(&s);
            return c && c->cx == d.cx && c->cy == d.cy && c->r < d.r / 2 &&
                   c->paint.fill == staredge(colour);
        });
        swatches.push_back({colour, luma(*d.paint.fill), dotted});
    }
    // Each of the 21 pairs of the seven swatches is checked once.
    for (std::size_t i = 0; i < swatches.size(); ++i) {
        for (std::size_t k = i + 1; k < swatches.size(); ++k) {
            const Swatch &a = swatches[i], &b = swatches[k];
            EXPECT_TRUE(std::abs(a.luma - b.luma) >= 15 || a.dotted != b.dotted)
                << a.colour << " " << a.luma << ", " << b.colour << " " << b.luma;
        }
    }
}

TEST(MapScene, ASectorLettersItsSubsectors) {
    const std::vector<HexSummary> none;
    // With no hexes drawn, only the grid group's texts are read, and those at letter size are
    // joined in drawing order.
    const Scene scene = mapscene({{MapSize::sector, 1, Density::rift, {}}, {}, none, {}});
    std::string letters;
    for (const Group& g : scene.groups) {
        if (g.kind != GroupKind::grid) continue;
        for (const Shape& s : g.shapes) {
            const Text* t = std::get_if<Text>(&s);
            if (t && t->size == maplayout::kLetter) letters += t->text;
        }
    }
    // A sector of 32 by 40 hexes holds four by four subsectors of 8 by 10 hexes, so there are 16
    // letters.
    EXPECT_EQ(letters, "ABCDEFGHIJKLMNOP");
}

// The heading's second and third lines: the boxes ticked, in words and as the
// options that draw the map again.
TEST(MapScene, TheHeadingNamesItsTickedBoxesAndTheirOptions) {
    // Each case gives the three flags, the expected end of the heading's second line and the
    // expected end of its third.
    struct Case {
        RegionFlags flags;
        const char* words;
        const char* options;
    };
    // clang-format off
    // flags                first line ends / command ends
    const Case cases[] = {
        {{false, false, false}, " systems",
                                " --density rift"},
        {{true,  false, false}, "; core, cluster, or spiral arm interior",
                                " rift --core"},
        {{false, true,  true},  "; dark regions, nearby supernova or planetary nebula",
                                " rift --dark --nova"},
        {{true,  true,  true},  "interior, dark regions, nearby supernova or planetary nebula",
                                " rift --core --dark --nova"},
    };
    // clang-format on
    const std::vector<HexSummary> none;
    // Each case draws an empty rift sector, so only the flags change the heading.
    for (const Case& c : cases) {
        const Scene scene = mapscene({{MapSize::sector, 1, Density::rift, c.flags}, {}, none, {}});
        std::vector<std::string> lines;
        // Collects the texts of the heading group in drawing order.
        for (const Group& g : scene.groups) {
            if (g.kind != GroupKind::heading) continue;
            for (const Shape& s : g.shapes)
                if (const Text* t = std::get_if<Text>(&s)) lines.push_back(t->text);
        }
        // There must be exactly three heading lines: the second ends with the flags in words, the
        // third with the options.
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_TRUE(lines[1].ends_with(c.words)) << lines[1];
        EXPECT_TRUE(lines[2].ends_with(c.options)) << lines[2];
    }
}

}  // namespace
}  // namespace orrinth
