#pragma once

#include <functional>
#include <vector>

#include "region/hexsummary.h"
#include "region/maprequest.h"

namespace orrinth {

// A made map: how it was asked for, and each occupied hex in the order of its
// number with its seed, name and the summary the picture, the listing and the
// notes show.
struct RegionMap {
    MapRequest request;
    std::vector<HexSummary> hexes;
};

// A hex's summary from its system, which only the caller can make.
using HexSummariser = std::function<HexSummary(const HexSite& site)>;

// The map of `request`: its occupied hexes with their seeds and names from the
// map seed, each summarised by `summarise`. Without one each summary holds its
// hex, seed and name only, to be filled in as the hexes' systems are made.
RegionMap regionmap(const MapRequest& request, const HexSummariser& summarise = {});

}  // namespace orrinth
