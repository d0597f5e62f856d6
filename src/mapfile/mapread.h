#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "flow/generation.h"
#include "region/regionmap.h"

namespace orrinth {

// A sector's JSON Lines run to some 20 MB; a text past this is no map's.
inline constexpr std::size_t kMaxMapBytes = std::size_t{256} << 20;

// A map read back, or why the text holds none: one line for a person.
struct MapRead {
    std::optional<RegionMap> map;     // every hex summarised from its system
    std::vector<Generation> systems;  // each hex's, in the order of map->hexes
    std::string error;                // empty when `map` holds a value
};

// A map's JSON Lines as orrinth-gen --map ... --format json writes them: the
// header line, then the line of every occupied hex in the order of the hex
// numbers, each read as a system file's line is. The hexes, their seeds and
// names must be those the map seed gives (hexseeds.h), each system made with
// the header's boxes; the header's size, density and count must agree.
MapRead readmap(std::string_view text);

}  // namespace orrinth
