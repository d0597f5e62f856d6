/*
 * Builds the title and place strings that the map's heading, listing and hex notes use, from the
 * map's names and its size.
 */
#include "region/mapnames.h"

#include <algorithm>

namespace orrinth {

std::string maptitle(const RegionMap& map) {
    const MapShape& shape = mapshape(map.request.size);
    const std::string& sector = map.names.sector;
    // A subsector map whose subsector is named gives "Vess", or "Vess (Kalora)" when the sector is
    // named too.
    if (map.request.size == MapSize::subsector && !map.names.subsector('A').empty()) {
        const std::string& own = map.names.subsector('A');
        return sector.empty() ? own : own + " (" + sector + ")";
    }
    if (!sector.empty()) return sector;
    // An unnamed map falls back to its shape's title, and only the game master's title adds the
    // seed.
    if (map.audience == MapAudience::players) return std::string(shape.title);
    return std::string(shape.title) + " of seed " + std::to_string(map.request.seed);
}

bool named(const MapNames& names) {
    return !names.sector.empty() ||
           std::ranges::any_of(names.subsectors, [](const std::string& s) { return !s.empty(); });
}

std::string subsectortitle(const RegionMap& map, char letter) {
    std::string title = std::string("Subsector ") + letter;
    const std::string& name = map.names.subsector(letter);
    return name.empty() ? title : title + ": " + name;
}

std::string hexplace(const RegionMap& map, Hex hex) {
    std::string place = "Hex " + hexcode(hex);
    // Only sector maps have subsectors to name, so every other map stops at the hex code.
    if (map.request.size != MapSize::sector) return place;
    const char letter = subsectorof(hex);
    place += std::string(" in subsector ") + letter;
    const std::string& name = map.names.subsector(letter);
    return name.empty() ? place : place + " (" + name + ")";
}

}  // namespace orrinth
