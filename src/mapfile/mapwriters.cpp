#include "mapfile/mapwriters.h"

#include "diagram/svgwriter.h"
#include "mapfile/mapjson.h"
#include "region/maplisting.h"
#include "region/mapscene.h"
#include "systemfile/jsonout.h"
#include "systemfile/systemjson.h"

namespace orrinth {

namespace {

HexSummary summaryof(const MapRun& run, std::size_t i, const Generation& g) {
    return summarisehex(run.sites[i], g.sys, g.passes);
}

// text: a line per hex.
class ListingWriter final : public MapWriter {
  public:
    explicit ListingWriter(MapRun& run) : run_(run), names_(namewidth(run.sites)) {}
    void hex(std::size_t i, const Generation& g, std::string& out) override {
        appendlistingline(out, summaryof(run_, i, g), run_.map.size, names_);
    }

  private:
    MapRun& run_;
    std::size_t names_;
};

// json: a header line, then each hex's system line with the hex as its first member.
class JsonLinesWriter final : public MapWriter {
  public:
    explicit JsonLinesWriter(MapRun& run) : run_(run) {}
    void header(std::string& out) override { appendmapheader(out, run_.map, run_.sites.size()); }
    void hex(std::size_t i, const Generation& g, std::string& out) override {
        const std::size_t start = out.size();
        appendsystemjson(out, g, &numbers_);
        out += '\n';
        // The line is the system's own object: the hex goes in after its brace.
        out.insert(start + 1, "\"hex\":\"" + hexcode(run_.sites[i].hex) + "\",");
    }

  private:
    MapRun& run_;
    JsonNumberCache numbers_;
};

// svg: one picture, drawn from every hex's summary once all are made.
class PictureWriter final : public MapWriter {
  public:
    explicit PictureWriter(MapRun& run) : run_(run) {}
    void header(std::string&) override { run_.kept.resize(run_.sites.size()); }
    void hex(std::size_t i, const Generation& g, std::string&) override {
        run_.kept[i] = summaryof(run_, i, g);  // each thread its own hexes
    }
    void footer(std::string& out) override { out += writesvg(mapscene({run_.map, run_.kept})); }

  private:
    MapRun& run_;
};

}  // namespace

std::unique_ptr<MapWriter> maplisting(MapRun& run) {
    return std::make_unique<ListingWriter>(run);
}
std::unique_ptr<MapWriter> mapjsonlines(MapRun& run) {
    return std::make_unique<JsonLinesWriter>(run);
}
std::unique_ptr<MapWriter> mappicture(MapRun& run) {
    return std::make_unique<PictureWriter>(run);
}

std::string mapbytes(MapRun& run, NewMapWriter newwriter, HexMaker& maker) {
    const std::unique_ptr<MapWriter> writer = newwriter(run);
    std::string out;
    writer->header(out);
    for (std::size_t i = 0; i < run.sites.size(); ++i)
        writer->hex(i, maker.make(run.sites[i]), out);
    writer->footer(out);
    return out;
}

}  // namespace orrinth
