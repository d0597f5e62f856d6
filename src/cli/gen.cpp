#include "cli/gen.h"

#include <random>

#include "cli/generatesystem.h"
#include "cli/options.h"
#include "cli/outputsink.h"
#include "cli/progress.h"
#include "cli/systemwriter.h"

namespace orrinth {

namespace {

std::uint64_t entropyseed() {
    std::random_device device;
    return (std::uint64_t{device()} << 32) | device();
}

constexpr int kWriteFailed = 1;

int fail(std::ostream& err, const std::string& message) {
    err << "orrinth-gen: " << message << '\n';
    return kWriteFailed;
}

}  // namespace

int rungen(std::vector<std::string> args, std::ostream& out, std::ostream& err,
           const GenEnvironment& env) {
    const ParsedOptions parsed = parseoptions(std::move(args), out, err);
    if (!parsed.options) return parsed.exitcode;
    const GenOptions& opts = *parsed.options;

    std::string error;
    std::unique_ptr<OutputSink> sink =
        opts.output ? filesink(*opts.output, error) : streamsink(out);
    if (!sink) return fail(err, error);

    // Reported before the run, so that even an interrupted run can be repeated.
    const std::uint64_t master =
        opts.seed ? *opts.seed : (env.entropy ? env.entropy() : entropyseed());
    if (!opts.seed) err << "seed: " << master << '\n' << std::flush;

    SystemWriter writer(opts.format, *sink);
    Progress progress(err, opts.count, env.stderrterminal);
    SystemRequest request{0, opts.name, opts.flags, opts.format == OutputFormat::json};
    SystemScratch scratch;
    writer.begin();
    for (std::uint64_t i = 0; i < opts.count && sink->ok(); ++i) {
        request.seed = master + i;  // wraps past the top: still one seed per system
        writer.write(generatesystem(request, scratch));
        progress.done(i + 1);
    }
    writer.end();
    progress.finish();
    if (!sink->finish(error)) return fail(err, error);
    return 0;
}

int rungen(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
           const GenEnvironment& env) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return rungen(std::move(args), out, err, env);
}

}  // namespace orrinth
