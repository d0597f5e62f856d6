/*
 * Writes the kept map's bytes for --format orrmap to the --output file or the output stream. A
 * sink that cannot be opened or finished leaves its reason on err and status 1.
 */
#include "cli/keptmaprun.h"

#include <memory>

#include "cli/outputsinks.h"
#include "mapfile/keptmap.h"

namespace orrinth {

int runkeptmap(const GenOptions& opts, std::uint64_t seed, unsigned, std::ostream& out,
               std::ostream& err, const GenEnvironment& env) {
    std::string error;
    LeftoverSweep sweep(env.swept);
    const std::unique_ptr<OutputSink> sink =
        opts.output ? filesink(*opts.output, sweep, error) : streamsink(out, env.stdoutterminal);
    if (sink) {
        sink->write(keptmapbytes(runmapof(opts, seed)));
        if (sink->finish(error)) return 0;
    }
    err << "orrinth-gen: " << error << '\n';
    return 1;
}

}  // namespace orrinth
