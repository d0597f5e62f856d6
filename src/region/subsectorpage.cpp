#include "region/subsectorpage.h"

#include <set>

#include "diagram/palette.h"
#include "diagram/textfit.h"
#include "region/hexdrawing.h"
#include "region/maplayout.h"
#include "region/maplegend.h"
#include "region/mapnames.h"
#include "region/mapscene.h"
#include "region/playersmap.h"
#include "region/zonering.h"

namespace orrinth {

namespace {

using namespace maplayout;

constexpr double kGridGap = 10;  // as the maps leave above and below the grid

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
    const GridOrigin origin{own.left - (first.x - start.x), own.top - (first.y - start.y)};

    MapPage page{{}, origin};
    Scene& scene = page.scene;
    scene.width = kPageWidth;
    scene.widthmm = scene.width * kMmPerPixel;
    scene.background = kPanelFill;
    scene.title = subsectortitle(map, letter);
    std::vector<const HexSummary*> hexes;
    for (const HexSummary& hex : map.hexes)
        if (inbox(box, hex.site.hex)) hexes.push_back(&hex);
    scene.groups.push_back(heading(map, letter, box, hexes.size(), scene.width));
    Group grid = gridgroup(box, origin);
    std::set<TravelZone> zones;
    for (const HexMarks& marks : map.marks) {
        if (marks.zone == TravelZone::none || !inbox(box, marks.hex)) continue;
        zones.insert(marks.zone);
        if (hexat(map, marks.hex) != nullptr) continue;  // an occupied hex draws its own
        const Point c = hexcentre(marks.hex, origin);
        grid.shapes.push_back(zonering(marks.zone, c.x, c.y, kZoneRing));
    }
    scene.groups.push_back(std::move(grid));
    std::set<LifeCode> drawn;
    for (const HexSummary* hex : hexes) {
        scene.groups.push_back(hexgroup(map, *hex, hexcentre(hex->site.hex, origin)));
        drawn.insert(shownsummary(map, *hex).life);
    }
    double bottom = 0;
    scene.groups.push_back(
        maplegend(scene.width, own.top + gridheight(shape) + kGridGap, bottom, drawn, zones));
    scene.height = bottom + kMargin;
    return page;
}

}  // namespace orrinth
