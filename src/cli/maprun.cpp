/*
 * Runs a map into one output: a file opened through the leftover sweep, or the given stream. A
 * format the terminal should not receive is refused before anything is made. The map is then built
 * from the options, and writemap feeds each writer's bytes to the sink. The sink is finished last,
 * and a finish that fails turns into status 1.
 */
#include "cli/maprun.h"

#include <memory>

#include "cli/formats.h"
#include "cli/outputsinks.h"
#include "mapfile/mapwriters.h"

namespace orrinth {

namespace {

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
    // The sink factory has already put its reason in error, so only the message prefix is added
    // here.
    if (!sink) return fail(err, error);
    if (const auto why = terminalrefusal(opts.format, sink->terminal())) {
        err << "orrinth-gen: " << *why << '\n';
        return 2;  // bad input, as for a run of systems
    }
    RegionMap map = runmapof(opts, seed);
    const auto newwriter = formatinfo(opts.format).mapwriter;
    // A PDF is one document that cairo writes page after page: one thread.
    if (opts.format == OutputFormat::pdf) jobs = 1;
    // One lambda fills both slots of writemap's callback pair and ignores any extra arguments. It
    // returns whether the sink is still good after the write.
    const auto put = [&](std::string_view bytes, auto...) {
        sink->write(bytes);
        return sink->ok();
    };
    writemap(
        map, [&] { return newwriter(map, opts); }, {put, put}, jobs);
    if (!sink->finish(error)) return fail(err, error);
    return 0;
}

}  // namespace orrinth
