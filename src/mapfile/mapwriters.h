#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "flow/generation.h"
#include "mapfile/hexmaker.h"
#include "region/regionmap.h"

namespace orrinth {

// What a map writes in one format: a header, each occupied hex's bytes in
// the order of the hex numbers, then a footer. One writer per thread, all of
// them sharing the map, whose summaries only the picture needs: its writers
// fill in each hex's, once per hex, for the footer.
class MapWriter {
  public:
    virtual ~MapWriter() = default;
    virtual void header(std::string& out) { (void)out; }
    // Hex `i` of the map, whose system is `g`, appended to `out`.
    virtual void hex(std::size_t i, const Generation& g, std::string& out) = 0;
    virtual void footer(std::string& out) { (void)out; }
};

using NewMapWriter = std::unique_ptr<MapWriter> (*)(RegionMap& map);

// The writers of the formats a map takes: a line per hex, JSON Lines, the picture.
std::unique_ptr<MapWriter> maplisting(RegionMap& map);
std::unique_ptr<MapWriter> mapjsonlines(RegionMap& map);
std::unique_ptr<MapWriter> mappicture(RegionMap& map);

// The whole map in one format, its hexes made one after another by `maker`.
std::string mapbytes(RegionMap& map, NewMapWriter newwriter, HexMaker& maker);

// The map of `request` with every hex's summary, its systems made one after
// another and let go.
RegionMap summarisedmap(const MapRequest& request);

}  // namespace orrinth
