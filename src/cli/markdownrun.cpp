#include "cli/markdownrun.h"

#include <memory>
#include <vector>

#include "cli/markdownoptions.h"
#include "cli/orderedbatch.h"
#include "cli/outputsinks.h"
#include "cli/quote.h"
#include "flow/diagramof.h"
#include "mapfile/hexmaker.h"
#include "mapfile/mapowner.h"
#include "mapfile/notesfolder.h"

namespace orrinth {

namespace {

// A hex's note and picture weigh about 40 KB: a handful of hexes per hand-over.
constexpr std::uint64_t kHexesPerItem = 4;

int fail(std::ostream& err, const std::string& message) {
    err << "orrinth-gen: " << message << '\n';
    return 1;
}

// The notes the game master edited, each on a line of its own, then the failure if any.
int status(std::ostream& err, const NotesFolder& files,
           const std::optional<FolderFailure>& failure) {
    for (const std::string& name : files.kept())
        err << "orrinth-gen: kept " << name
            << ": its generated part was edited; --replace-edited replaces it\n";
    if (!failure) return 0;
    return fail(err, "cannot write " + quoted(failure->path) + ": " + failure->reason);
}

// The notes' folder, made when missing, open and locked for the whole run.
std::unique_ptr<OutputFolder> notesoutput(const GenOptions& opts, std::uint64_t seed,
                                          LeftoverSweep& sweep, std::ostream& err, int& code) {
    FolderRefusal refusal;
    std::unique_ptr<OutputFolder> folder = outputfolder(
        *opts.output, opts.intoexisting, MissingFolder::make, "the notes", sweep, refusal);
    if (!folder) {
        fail(err, refusal.error);
        code = refusal.status;
    } else {
        reportseed(opts, seed, err);
    }
    return folder;
}

int runsystem(const GenOptions& opts, std::uint64_t seed, std::ostream& out, std::ostream& err,
              const GenEnvironment& env) {
    const bool folder = notesfolder(opts);
    GenerationRequest request;
    request.seed = seed;
    request.again = opts.again;
    request.name = opts.name;
    request.flags = opts.flags;
    request.fmt = numformat(opts);
    const Generation g = generate(request);
    const HexSummary summary = summarisehex({{}, seed, g.starname}, g.sys, g.passes);
    const NoteOrigin origin{.seed = seed,
                            .again = opts.again,
                            .flags = opts.flags,
                            .namerolled = !opts.name,
                            .decimalcomma = opts.decimalcomma};
    const std::string stem = std::to_string(seed);
    std::string note;
    appendnote(note, g, summary, origin, stem + ".svg");

    std::string error;
    LeftoverSweep sweep(env.swept);
    if (folder) {
        int code = 0;
        const std::unique_ptr<OutputFolder> opened = notesoutput(opts, seed, sweep, err, code);
        if (!opened) return code;
        NotesFolder files(*opened, sweep, opts.replaceedited);
        if (files.add(stem + ".svg", systemsvg(g, request.fmt))) files.add(stem + ".md", note);
        return status(err, files, files.finish());
    }
    std::unique_ptr<OutputSink> sink =
        opts.output ? filesink(*opts.output, sweep, error) : streamsink(out, env.stdoutterminal);
    if (!sink) return fail(err, error);
    sink->write(note);
    if (!sink->finish(error)) return fail(err, error);
    return 0;
}

int runmapfolder(const GenOptions& opts, std::uint64_t seed, unsigned jobs, std::ostream& err,
                 const GenEnvironment& env) {
    LeftoverSweep sweep(env.swept);
    int code = 0;
    const std::unique_ptr<OutputFolder> opened = notesoutput(opts, seed, sweep, err, code);
    if (!opened) return code;
    RegionMap map = regionmap({*opts.map, seed, opts.density, opts.flags});
    // A folder holds one map's notes: another's are never mixed in.
    if (const std::string other = othermapnotes(*opened, map); !other.empty()) {
        fail(err, "--output folder " + quoted(opened->path()) +
                      " holds the notes of another map (its index.md has " + other +
                      "): write this map into a folder of its own");
        return 2;
    }
    const std::uint64_t count = map.hexes.size();
    // Only the summaries wait for the end, for the index and the picture; each
    // hex's note and picture go out as it is delivered, the note's size telling
    // where its picture starts.
    std::vector<HexFileSizes> sizes(count);

    const NewMaker newmaker = [&] {
        return [&, maker = std::make_shared<HexMaker>(opts.flags)](std::uint64_t item,
                                                                   std::string& made) {
            const std::uint64_t first = item * kHexesPerItem;
            const std::uint64_t end = std::min(first + kHexesPerItem, count);
            for (std::uint64_t i = first; i < end; ++i)
                sizes[i] =
                    appendhexfiles(made, maker->make(map.hexes[i].site), map.request, map.hexes[i]);
        };
    };
    NotesFolder files(*opened, sweep, opts.replaceedited);
    const DeliverItem deliver = [&](std::string_view made, std::uint64_t item) {
        const std::uint64_t first = item * kHexesPerItem;
        const std::uint64_t end = std::min(first + kHexesPerItem, count);
        for (std::uint64_t i = first; i < end; ++i) {
            if (!addhexfiles(files, map.hexes[i].site, sizes[i], made)) return false;
        }
        return true;
    };
    runinorder({(count + kHexesPerItem - 1) / kHexesPerItem, jobs}, newmaker, deliver);
    return status(err, files, finishmapfolder(files, map));
}

}  // namespace

int runmarkdown(const GenOptions& opts, std::uint64_t seed, unsigned jobs, std::ostream& out,
                std::ostream& err, const GenEnvironment& env) {
    if (opts.map) return runmapfolder(opts, seed, jobs, err, env);
    return runsystem(opts, seed, out, err, env);
}

}  // namespace orrinth
