#include "region/regionmap.h"

namespace orrinth {

RegionMap regionmap(const MapRequest& request, const HexSummariser& summarise) {
    RegionMap map{request, {}};
    std::vector<HexSite> sites = occupiedhexes(request.seed, request.size, request.density);
    map.hexes.reserve(sites.size());
    for (HexSite& site : sites) {
        if (summarise) {
            map.hexes.push_back(summarise(site));
        } else {
            map.hexes.emplace_back().site = std::move(site);
        }
    }
    return map;
}

}  // namespace orrinth
