#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "region/hexgrid.h"
#include "region/regionmap.h"

namespace orrinth {

// The names given with --sector-name and each --subsector-name L=NAME, taken
// for a map of `size`; empty where none was given.
struct MapNamesTaken {
    MapNames names;
    std::optional<std::string> error;  // one line, naming the option
};
MapNamesTaken takemapnames(const std::optional<std::string>& sector,
                           const std::vector<std::string>& subsectors, MapSize size);

// The map's names with those given laid over them.
void laynames(MapNames& names, const MapNames& given);

}  // namespace orrinth
