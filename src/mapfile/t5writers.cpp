/*
 * Two MapWriter implementations over a RegionMap that they hold only by reference, so the map must
 * outlive each writer. The T5 writer emits the shared header once. For each hex index and its
 * Generation, it summarises the hex's site and system, looks up the hex's travel-zone mark and
 * appends one row. The metadata writer puts all its output into the header and writes nothing per
 * hex.
 */
#include "mapfile/t5writers.h"

#include "region/t5sector.h"

namespace orrinth {

namespace {

// t5: the header row, then each hex's row from its system.
class T5Writer final : public MapWriter {
  public:
    explicit T5Writer(RegionMap& map) : map_(map) {}
    void header(std::string& out) override { out += t5header(); }
    void hex(std::size_t i, const Generation& g, std::string& out) override {
        const HexSummary summary = summarisehex(map_.hexes[i].site, g.sys, g.passes);
        const HexMarks* marks = marksat(map_, summary.site.hex);
        // A hex without marks is written with TravelZone::none, and the same zone feeds both the
        // world entry and the row.
        const TravelZone zone = marks ? marks->zone : TravelZone::none;
        appendt5row(out, summary, t5world(summary, g.passes, zone), zone);
    }

  private:
    RegionMap& map_;
};

// t5-metadata: the names alone, which no hex's system changes.
class T5MetadataWriter final : public MapWriter {
  public:
    explicit T5MetadataWriter(RegionMap& map) : map_(map) {}
    void header(std::string& out) override { out += t5metadata(map_); }
    void hex(std::size_t, const Generation&, std::string&) override {}

  private:
    RegionMap& map_;
};

}  // namespace

std::unique_ptr<MapWriter> mapt5(RegionMap& map) {
    return std::make_unique<T5Writer>(map);
}
std::unique_ptr<MapWriter> mapt5metadata(RegionMap& map) {
    return std::make_unique<T5MetadataWriter>(map);
}

}  // namespace orrinth
