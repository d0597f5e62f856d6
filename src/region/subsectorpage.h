#pragma once

#include "diagram/scene.h"
#include "region/mapgrid.h"
#include "region/regionmap.h"

namespace orrinth {

// A page of a map's picture and where its grid lies, so hexcentre() finds
// any of its hexes on it.
struct MapPage {
    Scene scene;
    GridOrigin origin;
};

// One subsector of a sector map at the size a subsector map prints: its name
// over the sector's, its hexes under the sector's numbers with their stars,
// names, marks and zones, and the legend.
MapPage subsectorpage(const RegionMap& map, char letter);

}  // namespace orrinth
