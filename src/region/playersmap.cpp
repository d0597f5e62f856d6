/*
 * Derives the players' view of a map and answers what that view may show of each hex.
 */
#include "region/playersmap.h"

#include <algorithm>

namespace orrinth {

RegionMap playersmap(const RegionMap& map) {
    RegionMap players = map;
    players.audience = MapAudience::players;
    for (HexMarks& marks : players.marks) marks.note.clear();
    // Clearing the notes can leave marks with no zone and no visit, and dropping them keeps
    // RegionMap's rule that no marks are blank.
    dropblankmarks(players);
    return players;
}

bool showswhole(const RegionMap& map, Hex hex) {
    if (map.audience == MapAudience::gm) return true;
    const HexMarks* marks = marksat(map, hex);
    return marks != nullptr && marks->visited;
}

HexSummary shownsummary(const RegionMap& map, const HexSummary& hex) {
    if (showswhole(map, hex.site.hex)) return hex;
    HexSummary shown;
    // Only the hex and the name survive; the seed is set to 0 and the other fields keep their
    // defaults.
    shown.site = {hex.site.hex, 0, hex.site.name};
    if (!hex.stars.empty()) shown.stars.push_back(hex.stars.front());
    return shown;
}

TravelZone zoneat(const RegionMap& map, Hex hex) {
    const HexMarks* marks = marksat(map, hex);
    return marks != nullptr ? marks->zone : TravelZone::none;
}

bool haszones(const RegionMap& map) {
    return std::ranges::any_of(map.marks, [&](const HexMarks& m) {
        // Marks on empty hexes do not count here.
        return m.zone != TravelZone::none && hexat(map, m.hex) != nullptr;
    });
}

}  // namespace orrinth
