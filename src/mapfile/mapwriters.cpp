/*
 * Writes a map in one of three formats through an ordered run. Each thread gets a MapItems, which
 * makes every hex's system from the hex's seed and name with its own SystemMaker and passes it to
 * its own MapWriter. The run calls the writer's header, then each range of `perhex` hexes in hex
 * order, then the footer. The listing and JSON Lines writers append bytes for each hex as it
 * comes. The picture writer instead stores each hex's summary in the shared map and draws the
 * whole picture in its footer. mapbytes runs this on one thread into a single string, and
 * summarisedmap fills in summaries without keeping the systems.
 */
#include "mapfile/mapwriters.h"

#include <algorithm>

#include "diagram/svgwriter.h"
#include "flow/systemmaker.h"
#include "mapfile/mapjson.h"
#include "mapfile/playersjson.h"
#include "region/maplisting.h"
#include "region/mapscene.h"
#include "systemfile/jsonout.h"
#include "systemfile/systemjson.h"

namespace orrinth {

namespace {

// The summary comes from the hex's site, which is kept in the map, together with the system's
// `sys` and `passes`.
HexSummary summaryof(const RegionMap& map, std::size_t i, const Generation& g) {
    return summarisehex(map.hexes[i].site, g.sys, g.passes);
}

// text: a line per hex.
class ListingWriter final : public MapWriter {
  public:
    // The columns are worked out once from the whole map, and the same `columns_` is passed to
    // every line this writer appends.
    explicit ListingWriter(RegionMap& map) : map_(map), columns_(listingcolumns(map)) {}
    void header(std::string& out) override { appendlistinghead(out, map_); }
    void hex(std::size_t i, const Generation& g, std::string& out) override {
        appendlistingline(out, map_, summaryof(map_, i, g), columns_);
    }

  private:
    RegionMap& map_;
    ListingColumns columns_;
};

// json: a header line, then each hex's system line with the hex as its first member.
class JsonLinesWriter final : public MapWriter {
  public:
    explicit JsonLinesWriter(RegionMap& map) : map_(map) {}
    void header(std::string& out) override {
        // A players' map takes both its header and its hex lines from playersjson.cpp instead of
        // the full map header.
        if (map_.audience == MapAudience::players) return appendplayersheader(out, map_);
        appendmapheader(out, map_);
    }
    void hex(std::size_t i, const Generation& g, std::string& out) override {
        if (map_.audience == MapAudience::players)
            return appendplayershex(out, map_, i, g, &numbers_);
        // Remember where this hex's line starts, so that the hex member can go in just after that
        // line's opening brace.
        const std::size_t start = out.size();
        // `numbers_` belongs to this writer, and there is one writer per thread, so threads never
        // share the cache.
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
        // Each index falls in exactly one hexrange item, so no two threads write the same element
        // of `map_.hexes`.
        map_.hexes[i] = summaryof(map_, i, g);  // each thread its own hexes
    }
    // This draws from every hex's summary, so it relies on all hex() calls having stored theirs
    // first.
    void footer(std::string& out) override { out += writesvg(mapscene(map_)); }

  private:
    RegionMap& map_;
};

// A thread's share of a map's run: each hex's system made and handed to the writer.
class MapItems final : public ItemWriter {
  public:
    // The maker is built from the request's flags, and each MapItems has its own maker.
    MapItems(const RegionMap& map, std::uint64_t perhex, std::unique_ptr<MapWriter> writer)
        : map_(map), perhex_(perhex), maker_(map.request.flags), writer_(std::move(writer)) {}
    void header(std::string& out) override { writer_->header(out); }
    void item(std::uint64_t index, std::string& out) override {
        // For example, item 2 with perhex 16 on a 40-hex map covers hexes 32 to 39.
        const HexRange hexes = hexrange(map_, index, perhex_);
        for (std::size_t i = hexes.first; i < hexes.end; ++i) {
            const HexSite& site = map_.hexes[i].site;
            writer_->hex(i, maker_.make(site.seed, site.name), out);
        }
    }
    void footer(std::string& out) override { writer_->footer(out); }

  private:
    const RegionMap& map_;
    std::uint64_t perhex_;
    SystemMaker maker_;
    std::unique_ptr<MapWriter> writer_;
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

HexRange hexrange(const RegionMap& map, std::uint64_t item, std::uint64_t perhex) {
    const std::size_t count = map.hexes.size();
    // Both ends are clamped to the hex count, so an item past the last hex gives an empty range
    // with first == end == count.
    const auto first = static_cast<std::size_t>(std::min<std::uint64_t>(item * perhex, count));
    return {first, static_cast<std::size_t>(std::min<std::uint64_t>(first + perhex, count))};
}

bool writemap(RegionMap& map, const MapWriters& newwriter, const RunOutput& output, unsigned jobs,
              std::uint64_t perhex) {
    // This is ceiling division: 40 hexes at 16 per item give 3 items, and a map with no hexes
    // gives none.
    const std::uint64_t items = (map.hexes.size() + perhex - 1) / perhex;
    // The factory runs once for each thread's MapItems, and newwriter() gives each thread a writer
    // of its own.
    return runinorder(
        {items, jobs}, [&] { return std::make_unique<MapItems>(map, perhex, newwriter()); },
        output);
}

std::string mapbytes(RegionMap& map, NewMapWriter newwriter) {
    std::string out;
    // Both output slots get this appender. Its trailing parameter pack absorbs whatever else is
    // passed, and it always returns true, so the run never stops early.
    const auto append = [&](std::string_view bytes, auto...) {
        out += bytes;
        return true;
    };
    // This runs with one job, and the result is not checked because the appender cannot refuse
    // bytes.
    writemap(
        map, [&] { return newwriter(map); }, {append, append}, 1);
    return out;
}

RegionMap summarisedmap(const MapRequest& request) {
    SystemMaker maker(request.flags);
    return regionmap(request, [&](const HexSite& site) {
        // Each system is summarised at once, and only the summary stays in the returned map.
        const Generation& g = maker.make(site.seed, site.name);
        return summarisehex(site, g.sys, g.passes);
    });
}

}  // namespace orrinth
