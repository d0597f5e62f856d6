#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "flow/generation.h"
#include "flow/orderedrun.h"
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

// A writer for each thread of a map's run.
using MapWriters = std::function<std::unique_ptr<MapWriter>()>;

// Hexes are handed over `perhex` at a time, like the systems of --count.
inline constexpr std::uint64_t kHexesPerItem = 16;

// The run of a map (flow/orderedrun.h): every hex's system made on `jobs`
// threads, each with a maker and a writer of its own, and handed to `output`
// in the order of the hex numbers between the writer's header and footer.
// True when the output took everything.
bool writemap(RegionMap& map, const MapWriters& newwriter, const RunOutput& output, unsigned jobs,
              std::uint64_t perhex = kHexesPerItem);

// The hexes first..end of item `item` of a map's run.
struct HexRange {
    std::size_t first = 0;
    std::size_t end = 0;
};
HexRange hexrange(const RegionMap& map, std::uint64_t item, std::uint64_t perhex);

// The whole map in one format, on the calling thread.
std::string mapbytes(RegionMap& map, NewMapWriter newwriter);

// The map of `request` with every hex's summary, its systems made one after
// another and let go.
RegionMap summarisedmap(const MapRequest& request);

}  // namespace orrinth
