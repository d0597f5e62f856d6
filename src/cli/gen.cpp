/*
 * Runs orrinth-gen from its arguments. It parses options, fixes the master seed and reports it
 * when drawn, then picks a run. A format with its own run takes over first, then a map run.
 * Otherwise systems are written either into one sink or as one file per system into a folder. Each
 * run hands runinorder a factory making one SystemItems per thread and callbacks that pass
 * finished bytes on in order. Every failure becomes one line on err and an exit status: 1 for
 * write, memory or thread failures, 2 for bad input.
 */
#include "cli/gen.h"

#include <sched.h>

#include <algorithm>
#include <new>
#include <random>
#include <thread>

#include "cli/formats.h"
#include "cli/maprun.h"
#include "cli/markdownoptions.h"
#include "cli/options.h"
#include "cli/outputsinks.h"
#include "cli/progress.h"
#include "cli/runitems.h"
#include "files/replacebatch.h"

namespace orrinth {

namespace {

// 2^53: every integer up to it is exact as a double.
constexpr std::uint64_t kExactDoubles = std::uint64_t{1} << 53;

std::uint64_t entropybits() {
    std::random_device device;
    // The first draw is shifted into the high half, the second fills the low half.
    return (std::uint64_t{device()} << 32) | device();
}

// The cores this process may run on (a container or taskset may allow fewer
// than the machine has).
unsigned usablecores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    // On failure or an empty set, hardware_concurrency is used instead; it may return 0, hence the
    // floor of 1.
    if (::sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) {
        return static_cast<unsigned>(CPU_COUNT(&set));
    }
    return std::max(1U, std::thread::hardware_concurrency());
}

unsigned jobsfor(const GenOptions& opts, const GenEnvironment& env) {
    if (opts.jobs) return *opts.jobs;
    // A given --jobs is taken as is; only the detected or test-set core count is clamped to
    // 1..kMaxJobs.
    return std::clamp(env.cores ? *env.cores : usablecores(), 1U, kMaxJobs);
}

constexpr int kWriteFailed = 1;
constexpr int kBadInput = 2;

int fail(std::ostream& err, const std::string& message) {
    err << "orrinth-gen: " << message << '\n';
    return kWriteFailed;
}

}  // namespace

void reportseed(const GenOptions& opts, std::uint64_t seed, std::ostream& err) {
    if (!opts.seed) err << "seed: " << seed << '\n' << std::flush;
}

std::uint64_t drawnseed(std::uint64_t entropy, std::uint64_t count) {
    // room is the highest master that keeps master+count-1 below 2^53. For example, count 10 gives
    // room 2^53-10, so the last system's seed is at most 2^53-1. A count past 2^53 gives room 0
    // and seed 0.
    const std::uint64_t room = kExactDoubles - std::min(count, kExactDoubles);
    return entropy % (room + 1);
}

namespace {

// A writer for each thread of a run of systems, `items` of them.
NewItemWriter systemwriters(const GenOptions& opts, std::uint64_t master, RunItems items) {
    // Called once per thread, and each call makes a fresh format writer. opts is captured by
    // reference, so it must outlive the run.
    return [&opts, master, items, request = runrequest(opts)] {
        return std::make_unique<SystemItems>(request, master, items,
                                             formatinfo(opts.format).writer(opts));
    };
}

// The whole run into one output: a file, a device, or the output stream.
int runtoone(const GenOptions& opts, std::uint64_t master, std::ostream& out, std::ostream& err,
             const GenEnvironment& env, LeftoverSweep& sweep) {
    std::string error;
    std::unique_ptr<OutputSink> sink =
        opts.output ? filesink(*opts.output, sweep, error) : streamsink(out, env.stdoutterminal);
    if (!sink) return fail(err, error);
    // Refused before any byte is written, with the bad-input status.
    if (const auto why = terminalrefusal(opts.format, sink->terminal())) {
        err << "orrinth-gen: " << *why << '\n';
        return kBadInput;
    }
    // On the terminal the readout goes to, a progress line would land inside it.
    Progress progress(err, opts.count, env.stderrterminal && !sink->terminal());
    const RunItems items = runitems(opts);
    // Both callbacks return the sink's state, so a failed write is reported back to runinorder.
    const RunOutput output{[&](std::string_view bytes) {
                               sink->write(bytes);
                               return sink->ok();
                           },
                           [&](std::string_view bytes, std::uint64_t item) {
                               sink->write(bytes);
                               // Progress counts systems: the end of the item's system range is
                               // how many are done once it is written.
                               progress.done(items.systems(item).end);
                               return sink->ok();
                           }};
    runinorder({items.items(), jobsfor(opts, env)}, systemwriters(opts, master, items), output);
    progress.finish();
    if (!sink->finish(error)) return fail(err, error);
    return 0;
}

// One file per system, FOLDER/<seed>.svg, each put in place with the same care
// as a single output file.
int runtofolder(const GenOptions& opts, std::uint64_t master, std::ostream& err,
                const GenEnvironment& env, LeftoverSweep& sweep) {
    FolderRefusal refusal;
    const std::unique_ptr<OutputFolder> folder = outputfolder(
        *opts.output, opts.intoexisting, MissingFolder::refuse, "the pictures", sweep, refusal);
    // The refusal carries its own exit status, not always kWriteFailed.
    if (!folder) {
        fail(err, refusal.error);
        return refusal.status;
    }
    // Reported only once the folder is taken, which is why run() skips it for folder runs.
    reportseed(opts, master, err);
    Progress progress(err, opts.count, env.stderrterminal);
    ReplaceBatch batch(sweep, *folder);
    const std::string extension = "." + std::string(fileformat(opts.format).name);
    const RunOutput output{{}, [&](std::string_view bytes, std::uint64_t i) {
                               // Each file is named by its own system's seed. For example, master
                               // 100 makes the third system 102.svg.
                               if (!batch.add(std::to_string(master + i) + extension, bytes))
                                   return false;
                               progress.done(i + 1);
                               return true;
                           }};
    // One system per item, so item i is system i and its seed is master+i.
    const RunItems items{opts.count, 1};  // a file each
    runinorder({items.items(), jobsfor(opts, env)}, systemwriters(opts, master, items), output);
    const bool placed = batch.finish();
    progress.finish();
    if (!placed) return fail(err, cannotwrite(batch.where(), batch.failure()));
    return 0;
}

int run(const GenOptions& opts, std::ostream& out, std::ostream& err, const GenEnvironment& env) {
    // Without --seed, entropy comes from env.entropy when a test sets it, else from random_device,
    // and is capped by drawnseed.
    const std::uint64_t master =
        opts.seed ? *opts.seed : drawnseed(env.entropy ? env.entropy() : entropybits(), opts.count);
    // A folder's run refuses a folder it may not write into with its one line.
    if (!writesfolder(opts)) reportseed(opts, master, err);
    // A format with its own run bypasses both the map run and the plain runs.
    if (const auto ownrun = formatinfo(opts.format).run)
        return ownrun(opts, master, jobsfor(opts, env), out, err, env);
    if (opts.map) return runmap(opts, master, jobsfor(opts, env), out, err, env);
    LeftoverSweep sweep(env.swept);
    return filepersystem(opts) ? runtofolder(opts, master, err, env, sweep)
                               : runtoone(opts, master, out, err, env, sweep);
}

}  // namespace

int rungen(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const GenEnvironment& env) {
    const ParsedOptions parsed = parseoptions(args, err);
    // No options with a nonzero code is a parse failure; no options with 0 means a reply text is
    // to be written.
    if (!parsed.options && parsed.exitcode != 0) return parsed.exitcode;
    try {
        if (!parsed.options) {
            // --help or --version: done only once the text is out.
            std::string error;
            const std::unique_ptr<OutputSink> sink = streamsink(out);
            sink->write(parsed.reply);
            return sink->finish(error) ? 0 : fail(err, error);
        }
        return run(*parsed.options, out, err, env);
    } catch (const std::bad_alloc&) {
        return fail(err, "out of memory");
    } catch (const std::exception& e) {
        // No thread to be had for --jobs.
        return fail(err, e.what());
    }
}

int rungen(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
           const GenEnvironment& env) {
    std::vector<std::string> args;
    // argv[0], the program name, is skipped.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return rungen(args, out, err, env);
}

}  // namespace orrinth
