#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "diagram/scene.h"
#include "planets/regionflags.h"
#include "region/density.h"
#include "region/hexgrid.h"
#include "region/hexsummary.h"
#include "region/mapgrid.h"
#include "region/maprequest.h"
#include "region/regionmap.h"

namespace orrinth {

// The command that makes the map again: "orrinth-gen --map subsector --seed 42
// --density standard", with the check boxes ticked.
std::string mapcommand(MapSize size, std::uint64_t seed, Density density, const RegionFlags& flags);

// Where the map's grid lies in its picture: below the heading, in the middle.
GridOrigin gridorigin(MapSize size);

// The hexes of `box` onto a map's picture, after its grid (`grid`, lying at
// `origin` and ending at `gridbottom`): the rings of zoned empty hexes on the
// grid, each occupied hex, then the legend of what they show, where the
// scene's height ends.
void drawhexes(Scene& scene, const RegionMap& map, Group grid, GridOrigin origin, const HexBox& box,
               double gridbottom);

// The map as a picture: a heading, every hex numbered, each occupied hex with
// its star, name and marks, titled and described for screen readers, and the
// legend. A subsector prints on one A4 or US Letter page at its own size.
Scene mapscene(const RegionMap& map);

}  // namespace orrinth
