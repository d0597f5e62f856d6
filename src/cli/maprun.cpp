#include "cli/maprun.h"

#include <memory>

#include "cli/hexsystem.h"
#include "cli/mapjson.h"
#include "cli/orderedbatch.h"
#include "cli/outputsink.h"
#include "diagram/svgwriter.h"
#include "region/maplisting.h"
#include "region/mapscene.h"

namespace orrinth {

namespace {

// Hexes are handed over in runs, like the systems of --count.
constexpr std::uint64_t kHexesPerItem = 16;

// What each format makes of the hexes: a header, each hex's bytes in hex
// order, and what only the whole map gives (the picture) at the end.
// A Markdown folder of notes is a run of its own (cli/markdownrun.h).
struct MapWriter {
    const GenOptions& opts;
    std::uint64_t seed;
    const std::vector<HexSite>& sites;
    std::size_t names = namewidth(sites);
    std::vector<HexSummary> kept{};  // svg: every hex's summary, for the picture

    void header(std::string& out) {
        if (opts.format == OutputFormat::json) appendmapheader(out, opts, seed, sites.size());
        if (opts.format == OutputFormat::svg) kept.resize(sites.size());
    }

    // Called on the maker threads, each hex once.
    void hex(std::size_t i, SystemScratch& scratch, std::string& out) {
        switch (opts.format) {
            case OutputFormat::text:
                appendlistingline(out, makehex(sites[i], opts.flags, scratch), *opts.map, names);
                break;
            case OutputFormat::json:
                makehex(sites[i], opts.flags, scratch, &out);
                break;
            case OutputFormat::svg:
                kept[i] = makehex(sites[i], opts.flags, scratch);
                break;
            case OutputFormat::rtf:       // refused with --map by the options
            case OutputFormat::markdown:  // a folder of its own: cli/markdownrun.h
                break;
        }
    }

    void footer(std::string& out) {
        if (opts.format != OutputFormat::svg) return;
        out = writesvg(mapscene({*opts.map, seed, opts.density, opts.flags, kept}));
    }
};

int fail(std::ostream& err, const std::string& message) {
    err << "orrinth-gen: " << message << '\n';
    return 1;
}

}  // namespace

int runmap(const GenOptions& opts, std::uint64_t seed, unsigned jobs, std::ostream& out,
           std::ostream& err, const GenEnvironment& env) {
    std::string error;
    LeftoverSweep sweep(env.swept);
    std::unique_ptr<OutputSink> sink =
        opts.output ? filesink(*opts.output, sweep, error) : streamsink(out, env.stdoutterminal);
    if (!sink) return fail(err, error);
    const std::vector<HexSite> sites = occupiedhexes(seed, *opts.map, opts.density);
    MapWriter writer{opts, seed, sites};

    std::string bytes;
    writer.header(bytes);
    sink->write(bytes);
    const std::uint64_t count = sites.size();
    const NewMaker newmaker = [&] {
        return [&, scratch = std::make_shared<SystemScratch>()](std::uint64_t item,
                                                                std::string& made) {
            const std::uint64_t first = item * kHexesPerItem;
            const std::uint64_t end = std::min(first + kHexesPerItem, count);
            for (std::uint64_t i = first; i < end; ++i) writer.hex(i, *scratch, made);
        };
    };
    const DeliverItem deliver = [&](std::string_view made, std::uint64_t) {
        sink->write(made);
        return sink->ok();
    };
    runinorder({(count + kHexesPerItem - 1) / kHexesPerItem, jobs}, newmaker, deliver);
    if (sink->ok()) {
        bytes.clear();
        writer.footer(bytes);
        sink->write(bytes);
    }
    if (!sink->finish(error)) return fail(err, error);
    return 0;
}

}  // namespace orrinth
