/*
 * Draws one subsector of a sector map as its own page, with a heading giving its title and extent.
 * The grid is shifted so the box's first hex lands where a subsector map's 0101 does. drawhexes
 * then adds the box's hexes, zone rings and legend below a subsector map's grid height.
 */
#include "region/subsectorpage.h"

#include <algorithm>

#include "diagram/palette.h"
#include "diagram/textfit.h"
#include "region/maplayout.h"
#include "region/mapnames.h"
#include "region/mapscene.h"

namespace orrinth {

namespace {

using namespace maplayout;

// The box's first and last hexes, top-left to bottom-right, joined by a dash.
std::string hexspan(const HexBox& box) {
    return hexcode({box.left, box.top}) + "-" +
           hexcode({box.left + box.columns - 1, box.top + box.rows - 1});
}

Group heading(const RegionMap& map, char letter, const HexBox& box, std::size_t systems,
              double width) {
    Group g;
    g.kind = GroupKind::heading;
    g.title = subsectortitle(map, letter);
    double y = kMargin + kTitle;
    g.shapes.emplace_back(Text{kMargin, y, g.title, kTitle, true, Anchor::start, kInk});
    y += kLine;
    // The second line gives the whole map's title, the box's hex range and the count of occupied
    // hexes inside it, with "system" only for exactly one.
    const std::string line = maptitle(map) + ", hexes " + hexspan(box) + ": " +
                             std::to_string(systems) + (systems == 1 ? " system" : " systems");
    g.shapes.emplace_back(Text{kMargin, y, fittext(line, kText, false, width - 2 * kMargin), kText,
                               false, Anchor::start, kSoftInk});
    return g;
}

}  // namespace

MapPage subsectorpage(const RegionMap& map, char letter) {
    const HexBox box = subsectorbox(letter);
    const MapShape& shape = mapshape(MapSize::subsector);
    // A subsector map's own grid, moved so this subsector's first hex lies
    // where that map's 0101 does: every subsector starts on an odd column,
    // so the hexes stagger alike.
    const GridOrigin own = gridorigin(MapSize::subsector);
    const Point first = hexcentre({box.left, box.top}, {0, 0});
    const Point start = hexcentre({1, 1}, {0, 0});
    // The difference between the two centres at a zero origin is the offset that is subtracted.
    const GridOrigin origin{own.left - (first.x - start.x), own.top - (first.y - start.y)};

    MapPage page{{}, origin};
    Scene& scene = page.scene;
    scene.width = kPageWidth;
    scene.widthmm = scene.width * kMmPerPixel;
    scene.background = kPanelFill;
    scene.title = subsectortitle(map, letter);
    const auto systems = std::count_if(map.hexes.begin(), map.hexes.end(),
                                       [&](const HexSummary& h) { return inbox(box, h.site.hex); });
    scene.groups.push_back(
        heading(map, letter, box, static_cast<std::size_t>(systems), scene.width));
    // The legend starts below a subsector map's grid height, at the same place as on a subsector
    // map's page.
    drawhexes(scene, map, gridgroup(box, origin), origin, box, own.top + gridheight(shape));
    return page;
}

}  // namespace orrinth
