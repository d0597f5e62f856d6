/*
 * Builds a map's occupied hexes from its request and finds hexes and marks by binary search. The
 * search works only while both vectors stay in hexbefore order.
 */
#include "region/regionmap.h"

#include <algorithm>

#include "core/namelimit.h"

namespace orrinth {

RegionMap regionmap(const MapRequest& request, const HexSummariser& summarise) {
    RegionMap map{request, {}, {}, {}};
    std::vector<HexSite> sites = occupiedhexes(request.seed, request.size, request.density);
    map.hexes.reserve(sites.size());
    for (HexSite& site : sites) {
        if (summarise) {
            map.hexes.push_back(summarise(site));
        } else {
            // Without a summariser, each summary is default-built with the site moved in.
            map.hexes.emplace_back().site = std::move(site);
        }
    }
    return map;
}

namespace {

// Returns the first item not before `hex`: the item itself when present, else the place where it
// would be inserted.
template <typename Item, typename HexOf>
auto findhex(std::vector<Item>& items, Hex hex, HexOf hexof) {
    return std::lower_bound(items.begin(), items.end(), hex,
                            [&](const Item& item, Hex h) { return hexbefore(hexof(item), h); });
}

}  // namespace

const HexMarks* marksat(const RegionMap& map, Hex hex) {
    // The cast lets the one search template serve const lookups, and nothing is written through
    // it.
    auto& marks = const_cast<std::vector<HexMarks>&>(map.marks);
    auto it = findhex(marks, hex, [](const HexMarks& m) { return m.hex; });
    return it != marks.end() && it->hex == hex ? &*it : nullptr;
}

HexMarks& editmarks(RegionMap& map, Hex hex) {
    auto it = findhex(map.marks, hex, [](const HexMarks& m) { return m.hex; });
    if (it != map.marks.end() && it->hex == hex) return *it;
    // Inserting at the search position keeps marks in hex order; like any vector insert, it can
    // invalidate pointers from earlier marksat calls.
    return *map.marks.insert(it, HexMarks{hex, {}, TravelZone::none, false});
}

void dropblankmarks(RegionMap& map) {
    std::erase_if(map.marks, [](const HexMarks& m) { return m.blank(); });
}

const HexSummary* hexat(const RegionMap& map, Hex hex) {
    auto& hexes = const_cast<std::vector<HexSummary>&>(map.hexes);
    auto it = findhex(hexes, hex, [](const HexSummary& h) { return h.site.hex; });
    return it != hexes.end() && it->site.hex == hex ? &*it : nullptr;
}

std::string mapnameproblem(std::string_view name, std::string_view subject) {
    // The checks run in order, so an empty name reports emptiness, not length; an empty result
    // means the name is accepted.
    if (name.empty()) return std::string(subject) + " is empty";
    if (name.find_first_of("\r\n") != std::string_view::npos) {
        return std::string(subject) + " holds a line break";
    }
    if (auto problem = namelengthproblem(name, subject)) return *problem;
    return {};
}

}  // namespace orrinth
