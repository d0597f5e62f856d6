#include "mapfile/mapwriters.h"

#include "diagram/svgwriter.h"
#include "mapfile/mapjson.h"
#include "region/maplisting.h"
#include "region/mapscene.h"
#include "systemfile/jsonout.h"
#include "systemfile/systemjson.h"

namespace orrinth {

namespace {

HexSummary summaryof(const RegionMap& map, std::size_t i, const Generation& g) {
    return summarisehex(map.hexes[i].site, g.sys, g.passes);
}

// text: a line per hex.
class ListingWriter final : public MapWriter {
  public:
    explicit ListingWriter(RegionMap& map) : map_(map), names_(namewidth(map.hexes)) {}
    void hex(std::size_t i, const Generation& g, std::string& out) override {
        appendlistingline(out, summaryof(map_, i, g), map_.request.size, names_);
    }

  private:
    RegionMap& map_;
    std::size_t names_;
};

// json: a header line, then each hex's system line with the hex as its first member.
class JsonLinesWriter final : public MapWriter {
  public:
    explicit JsonLinesWriter(RegionMap& map) : map_(map) {}
    void header(std::string& out) override {
        appendmapheader(out, map_.request, map_.hexes.size());
    }
    void hex(std::size_t i, const Generation& g, std::string& out) override {
        const std::size_t start = out.size();
        appendsystemjson(out, g, &numbers_);
        out += '\n';
        // The line is the system's own object: the hex goes in after its brace.
        out.insert(start + 1, "\"hex\":\"" + hexcode(map_.hexes[i].site.hex) + "\",");
    }

  private:
    RegionMap& map_;
    JsonNumberCache numbers_;
};

// svg: one picture, drawn from every hex's summary once all are made.
class PictureWriter final : public MapWriter {
  public:
    explicit PictureWriter(RegionMap& map) : map_(map) {}
    void hex(std::size_t i, const Generation& g, std::string&) override {
        map_.hexes[i] = summaryof(map_, i, g);  // each thread its own hexes
    }
    void footer(std::string& out) override { out += writesvg(mapscene(map_)); }

  private:
    RegionMap& map_;
};

}  // namespace

std::unique_ptr<MapWriter> maplisting(RegionMap& map) {
    return std::make_unique<ListingWriter>(map);
}
std::unique_ptr<MapWriter> mapjsonlines(RegionMap& map) {
    return std::make_unique<JsonLinesWriter>(map);
}
std::unique_ptr<MapWriter> mappicture(RegionMap& map) {
    return std::make_unique<PictureWriter>(map);
}

std::string mapbytes(RegionMap& map, NewMapWriter newwriter, HexMaker& maker) {
    const std::unique_ptr<MapWriter> writer = newwriter(map);
    std::string out;
    writer->header(out);
    for (std::size_t i = 0; i < map.hexes.size(); ++i)
        writer->hex(i, maker.make(map.hexes[i].site), out);
    writer->footer(out);
    return out;
}

RegionMap summarisedmap(const MapRequest& request) {
    HexMaker maker(request.flags);
    return regionmap(request, [&](const HexSite& site) {
        const Generation& g = maker.make(site);
        return summarisehex(site, g.sys, g.passes);
    });
}

}  // namespace orrinth
