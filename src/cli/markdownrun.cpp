#include "cli/markdownrun.h"

#include <sys/stat.h>

#include <cerrno>
#include <memory>
#include <utility>
#include <vector>

#include "cli/hexsystem.h"
#include "cli/markdownoptions.h"
#include "cli/orderedbatch.h"
#include "cli/outputsinks.h"
#include "cli/quote.h"
#include "diagram/svgwriter.h"
#include "files/replacebatch.h"
#include "files/replacefile.h"
#include "flow/diagramof.h"
#include "region/mapindex.h"
#include "region/systemnote.h"

namespace orrinth {

namespace {

// A hex's note and picture weigh about 40 KB: a handful of hexes per hand-over.
constexpr std::uint64_t kHexesPerItem = 4;

int fail(std::ostream& err, const std::string& message) {
    err << "orrinth-gen: " << message << '\n';
    return 1;
}

// The folder, made when it is not there yet (its parent must be).
bool makefolder(const std::string& folder, std::string& error) {
    if (::mkdir(folder.c_str(), 0777) == 0 || errno == EEXIST) return true;
    error = cannotwrite(folder, WriteFailure{errno, nullptr});
    return false;
}

// The note of a system, with the summary made of it.
void appendnote(std::string& out, const Generation& g, const HexSummary& summary,
                const NoteOrigin& origin, std::string_view diagram) {
    const NoteSystem system{g.starname, g.sys, g.passes, g.texts.labels};
    appendsystemnote(out, summary, origin, system, diagram);
}

// Each file of the folder by its name, put in place by finish().
struct FolderWriter {
    std::string folder;
    ReplaceBatch batch;

    bool add(std::string_view name, std::string_view bytes) {
        return batch.add(folder + "/" + std::string(name), bytes);
    }
    int finish(std::ostream& err) {
        if (batch.finish()) return 0;
        return fail(err, cannotwrite(batch.where(), batch.failure()));
    }
};

int runsystem(const GenOptions& opts, std::uint64_t seed, std::ostream& out, std::ostream& err,
              const GenEnvironment& env) {
    const bool folder = notesfolder(opts);
    GenerationRequest request;
    request.seed = seed;
    request.again = opts.again;
    request.name = opts.name;
    request.flags = opts.flags;
    const Generation g = generate(request);
    const HexSummary summary = summarisehex({{}, seed, g.starname}, g.sys, g.passes);
    const NoteOrigin origin{
        .seed = seed, .again = opts.again, .flags = opts.flags, .namerolled = !opts.name};
    const std::string stem = std::to_string(seed);
    std::string note;
    appendnote(note, g, summary, origin, stem + ".svg");

    std::string error;
    LeftoverSweep sweep(env.swept);
    if (folder) {
        const std::string path = foldername(*opts.output);
        if (!makefolder(path, error)) return fail(err, error);
        FolderWriter files{path, ReplaceBatch(sweep)};
        if (files.add(stem + ".svg", systemsvg(g))) files.add(stem + ".md", note);
        return files.finish(err);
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
    const std::string folder = foldername(*opts.output);
    std::string error;
    if (!makefolder(folder, error)) return fail(err, error);
    const std::vector<HexSite> sites = occupiedhexes(seed, *opts.map, opts.density);
    const std::uint64_t count = sites.size();
    // Only the summaries wait for the end, for the index and the picture; each
    // hex's note and picture go out as it is delivered, the note's size telling
    // where its picture starts.
    std::vector<HexSummary> kept(sites.size());
    std::vector<std::pair<std::size_t, std::size_t>> sizes(sites.size());

    GenerationRequest request;
    request.flags = opts.flags;
    const NewMaker newmaker = [&] {
        return [&, maker = std::make_shared<SystemMaker>(request, nullptr)](std::uint64_t item,
                                                                           std::string& made) {
            const std::uint64_t first = item * kHexesPerItem;
            const std::uint64_t end = std::min(first + kHexesPerItem, count);
            for (std::uint64_t i = first; i < end; ++i) {
                const HexSite& site = sites[i];
                const Generation& g = makehex(site, *maker);
                kept[i] = summarisehex(site, g.sys, g.passes);
                const NoteOrigin origin{
                    .seed = site.seed, .flags = opts.flags, .map = opts.map, .mapseed = seed};
                const std::size_t start = made.size();
                appendnote(made, g, kept[i], origin, hexfilestem(site) + ".svg");
                const std::size_t notesize = made.size() - start;
                made += systemsvg(g);
                sizes[i] = {notesize, made.size() - start - notesize};
            }
        };
    };
    LeftoverSweep sweep(env.swept);
    FolderWriter files{folder, ReplaceBatch(sweep)};
    const DeliverItem deliver = [&](std::string_view made, std::uint64_t item) {
        const std::uint64_t first = item * kHexesPerItem;
        const std::uint64_t end = std::min(first + kHexesPerItem, count);
        for (std::uint64_t i = first; i < end; ++i) {
            const auto [notesize, svgsize] = sizes[i];
            const std::string stem = hexfilestem(sites[i]);
            if (!files.add(stem + ".md", made.substr(0, notesize))) return false;
            if (!files.add(stem + ".svg", made.substr(notesize, svgsize))) return false;
            made.remove_prefix(notesize + svgsize);
        }
        return true;
    };
    runinorder({(count + kHexesPerItem - 1) / kHexesPerItem, jobs}, newmaker, deliver);

    const MapInput map{*opts.map, seed, opts.density, opts.flags, kept};
    files.add(kMapPicture, writesvg(mapscene(map)));  // nothing more once a file failed
    if (const int status = files.finish(err); status != 0) return status;
    // A folder with an index holds every note it links: the index goes in
    // once all of them are in place.
    std::string index;
    appendmapindex(index, map);
    const std::string path = folder + "/" + std::string(kIndexNote);
    if (const auto reason = replacefile(path, index))
        return fail(err, "cannot write " + quoted(path) + ": " + *reason);
    return 0;
}

}  // namespace

int runmarkdown(const GenOptions& opts, std::uint64_t seed, unsigned jobs, std::ostream& out,
                std::ostream& err, const GenEnvironment& env) {
    if (opts.map) return runmapfolder(opts, seed, jobs, err, env);
    return runsystem(opts, seed, out, err, env);
}

}  // namespace orrinth
