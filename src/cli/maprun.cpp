#include "cli/maprun.h"

#include <memory>

#include "cli/formats.h"
#include "cli/orderedbatch.h"
#include "cli/outputsinks.h"
#include "mapfile/hexmaker.h"

namespace orrinth {

namespace {

// Hexes are handed over in runs, like the systems of --count.
constexpr std::uint64_t kHexesPerItem = 16;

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
    RegionMap map = regionmap({*opts.map, seed, opts.density, opts.flags});
    const auto newwriter = formatinfo(opts.format).mapwriter;
    const std::unique_ptr<MapWriter> ends = newwriter(map);

    std::string bytes;
    ends->header(bytes);
    sink->write(bytes);
    const std::uint64_t count = map.hexes.size();
    const NewMaker newmaker = [&] {
        auto maker = std::make_shared<HexMaker>(opts.flags);
        std::shared_ptr<MapWriter> writer = newwriter(map);
        return [&, maker, writer](std::uint64_t item, std::string& made) {
            const std::uint64_t first = item * kHexesPerItem;
            const std::uint64_t end = std::min(first + kHexesPerItem, count);
            for (std::uint64_t i = first; i < end; ++i)
                writer->hex(i, maker->make(map.hexes[i].site), made);
        };
    };
    const DeliverItem deliver = [&](std::string_view made, std::uint64_t) {
        sink->write(made);
        return sink->ok();
    };
    runinorder({(count + kHexesPerItem - 1) / kHexesPerItem, jobs}, newmaker, deliver);
    if (sink->ok()) {
        bytes.clear();
        ends->footer(bytes);
        sink->write(bytes);
    }
    if (!sink->finish(error)) return fail(err, error);
    return 0;
}

}  // namespace orrinth
