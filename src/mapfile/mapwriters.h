#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "flow/generation.h"
#include "mapfile/hexmaker.h"
#include "region/hexseeds.h"
#include "region/hexsummary.h"
#include "region/maprequest.h"

namespace orrinth {

// What every thread of a map run shares: the map and what only the whole map
// gives at the end (each hex's summary for the picture, written once per hex).
struct MapRun {
    const MapRequest& map;
    const std::vector<HexSite>& sites;
    std::vector<HexSummary> kept;
};

// What a map writes in one format: a header, each occupied hex's bytes in
// the order of the hex numbers, then a footer. One writer per thread.
class MapWriter {
  public:
    virtual ~MapWriter() = default;
    virtual void header(std::string& out) { (void)out; }
    // Hex `i` of the run's sites, whose system is `g`, appended to `out`.
    virtual void hex(std::size_t i, const Generation& g, std::string& out) = 0;
    virtual void footer(std::string& out) { (void)out; }
};

using NewMapWriter = std::unique_ptr<MapWriter> (*)(MapRun& run);

// The writers of the formats a map takes: a line per hex, JSON Lines, the picture.
std::unique_ptr<MapWriter> maplisting(MapRun& run);
std::unique_ptr<MapWriter> mapjsonlines(MapRun& run);
std::unique_ptr<MapWriter> mappicture(MapRun& run);

// The whole map in one format, its hexes made one after another by `maker`.
std::string mapbytes(MapRun& run, NewMapWriter newwriter, HexMaker& maker);

}  // namespace orrinth
