/*
 * Draws a whole map as a Scene, pushing in order a heading group, the hex grid, one group per
 * occupied hex and the legend. The grid's origin comes from fixed heights, so heading and
 * gridorigin must agree on a title, two lines and the gap below them. subsectorpage also uses
 * drawhexes for one box of the grid. drawhexes gathers the zones and life levels actually drawn so
 * the legend explains only those, and it sets the scene's height from where the legend ends.
 */
#include "region/mapscene.h"

#include <algorithm>
#include <set>

#include "diagram/palette.h"
#include "diagram/textfit.h"
#include "region/hexdrawing.h"
#include "region/mapgrid.h"
#include "region/maplayout.h"
#include "region/maplegend.h"
#include "region/mapnames.h"
#include "region/playersmap.h"
#include "region/zonering.h"

namespace orrinth {

namespace {

using namespace maplayout;

// Used both in gridorigin, above the grid, and in drawhexes, above the legend.
constexpr double kGridGap = 10;   // between the heading and the grid, the grid and the legend
constexpr int kHeadingLines = 2;  // under the title

double mapwidth(const MapShape& shape) {
    // Never narrower than the page; a wider grid gets one margin on each side.
    return std::max(kPageWidth, gridwidth(shape) + 2 * kMargin);
}

std::string regions(const RegionFlags& flags) {
    std::string out;
    for (const RegionFlagNames& f : kRegionFlags) {
        if (!(flags.*f.member)) continue;
        // The first ticked box opens with "; " so it joins the systems count, and later ones open
        // with ", "; with no box ticked the result is empty.
        out += out.empty() ? "; " : ", ";
        // The box's label inside the heading's sentence.
        out += static_cast<char>(f.label.front() - 'A' + 'a');
        out += f.label.substr(1);
    }
    return out;
}

Group heading(const RegionMap& map, double width, double& y) {
    const MapRequest& in = map.request;
    const std::size_t n = map.hexes.size();
    Group g;
    g.kind = GroupKind::heading;
    g.title = maptitle(map);
    const DensityInfo& d = densityinfo(in.density);
    std::string density(d.name);
    density[0] = static_cast<char>(density[0] - 'a' + 'A');
    const std::string lines[kHeadingLines] = {
        density + " density (" + std::string(d.chance) + "): " + std::to_string(n) +
            (n == 1 ? " system" : " systems") + regions(in.flags),
        mapcommand(in.size, in.seed, in.density, in.flags),
    };
    y += kTitle;
    g.shapes.emplace_back(Text{kMargin, y, g.title, kTitle, true, Anchor::start, kInk});
    for (const std::string& line : lines) {
        // The line's height is added before the players' skip, so both audiences' headings take
        // the space that gridorigin assumes.
        y += kLine;
        // The players' map never tells how to make it again.
        if (map.audience == MapAudience::players && &line == &lines[1]) continue;
        g.shapes.emplace_back(Text{kMargin, y, fittext(line, kText, false, width - 2 * kMargin),
                                   kText, false, Anchor::start, kSoftInk});
    }
    return g;
}

}  // namespace

std::string mapcommand(MapSize size, std::uint64_t seed, Density density,
                       const RegionFlags& flags) {
    std::string line = "orrinth-gen --map " + std::string(mapshape(size).name) + " --seed " +
                       std::to_string(seed) + " --density " +
                       std::string(densityinfo(density).name);
    for (const RegionFlagNames& f : kRegionFlags)
        if (flags.*f.member) line.append(" ").append(f.option);
    return line;
}

void drawhexes(Scene& scene, const RegionMap& map, Group grid, GridOrigin origin, const HexBox& box,
               double gridbottom) {
    std::set<TravelZone> zones;
    for (const HexMarks& marks : map.marks) {
        // Zones are collected from every marked hex in the box, empty or occupied, so the legend
        // also explains rings on empty hexes.
        if (marks.zone == TravelZone::none || !inbox(box, marks.hex)) continue;
        zones.insert(marks.zone);
        // An empty hex's ring; an occupied hex's is drawn with the hex.
        if (hexat(map, marks.hex) != nullptr) continue;
        const Point c = hexcentre(marks.hex, origin);
        // These rings go into the grid group before it is pushed, so they come before every hex
        // group in the scene.
        grid.shapes.push_back(zonering(marks.zone, c.x, c.y, kZoneRing));
    }
    scene.groups.push_back(std::move(grid));
    std::set<LifeCode> drawn;
    for (const HexSummary& hex : map.hexes) {
        if (!inbox(box, hex.site.hex)) continue;
        scene.groups.push_back(hexgroup(map, hex, hexcentre(hex.site.hex, origin)));
        // The legend's life marks come from what each hex shows to this audience, not from its
        // full summary.
        drawn.insert(shownsummary(map, hex).life);
    }
    double bottom = 0;
    scene.groups.push_back(maplegend(scene.width, gridbottom + kGridGap, bottom, drawn, zones));
    // maplegend reports its last y through `bottom`, and one margin is added below it.
    scene.height = bottom + kMargin;
}

GridOrigin gridorigin(MapSize size) {
    const MapShape& shape = mapshape(size);
    return {(mapwidth(shape) - gridwidth(shape)) / 2,
            kMargin + kTitle + kHeadingLines * kLine + kGridGap};
}

Scene mapscene(const RegionMap& map) {
    const MapRequest& in = map.request;
    const MapShape& shape = mapshape(in.size);
    Scene scene;
    scene.width = mapwidth(shape);
    scene.widthmm = scene.width * kMmPerPixel;
    scene.background = kPanelFill;
    scene.title = maptitle(map);
    double y = kMargin;
    scene.groups.push_back(heading(map, scene.width, y));
    const GridOrigin origin = gridorigin(in.size);
    Group grid = gridgroup(shape, origin);
    // Only a sector map's grid carries subsector names.
    if (in.size == MapSize::sector) subsectornames(grid, origin, map.names);
    drawhexes(scene, map, std::move(grid), origin, wholegrid(shape),
              origin.top + gridheight(shape));
    return scene;
}

}  // namespace orrinth
