#pragma once

#include <memory>

#include "mapfile/mapwriters.h"

namespace orrinth {

// The map site's sector files: the T5 tab-delimited data, a row per occupied
// hex describing its main world, and the XML metadata naming the sector and
// its subsectors.
std::unique_ptr<MapWriter> mapt5(RegionMap& map);
std::unique_ptr<MapWriter> mapt5metadata(RegionMap& map);

}  // namespace orrinth
