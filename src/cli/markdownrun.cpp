/*
 * Carries out --format markdown. For one system, a NoteWriter writes the note into one buffer and,
 * when the notes go to a folder, appends the orbit diagram to it. runsystem then splits that
 * buffer at the note's size into "<seed>.md" and "<seed>.svg", or sends it whole to a file or the
 * stream. For a map, runmapfolder opens and locks the folder, refuses one that holds another map's
 * notes, and leaves the writing to writemapnotes. Both folder paths end in status, which lists the
 * kept edited notes before reporting any failure.
 */
#include "cli/markdownrun.h"

#include <memory>
#include <vector>

#include "cli/markdownoptions.h"
#include "cli/outputsinks.h"
#include "cli/quote.h"
#include "cli/runitems.h"
#include "flow/diagramof.h"
#include "mapfile/mapowner.h"
#include "mapfile/notesfolder.h"

namespace orrinth {

namespace {

int fail(std::ostream& err, const std::string& message) {
    err << "orrinth-gen: " << message << '\n';
    return 1;
}

// The notes the game master edited, each on a line of its own, then the failure if any.
int status(std::ostream& err, const NotesFolder& files,
           const std::optional<FolderFailure>& failure) {
    // The kept notes are listed even when the run failed. They alone leave the status at 0.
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

// One system's note and, for a folder, its orbit diagram after it.
class NoteWriter final : public ItemWriter {
  public:
    // notesize refers to a variable in runsystem's frame, and item writes to it. The writer must
    // therefore not outlive that call.
    NoteWriter(const GenOptions& opts, std::uint64_t seed, bool diagram, std::size_t& notesize)
        : maker_(runrequest(opts)),
          fmt_(numformat(opts)),
          origin_{.seed = seed,
                  .again = opts.again,
                  .flags = opts.flags,
                  .namerolled = !opts.name,
                  .decimalcomma = opts.decimalcomma},
          diagram_(diagram),
          notesize_(notesize) {}

    void item(std::uint64_t, std::string& out) override {
        const Generation& g = maker_.make(origin_.seed);
        // The summary's first field is left default, and the seed and star name come from the
        // system just made.
        const HexSummary summary = summarisehex({{}, origin_.seed, g.starname}, g.sys, g.passes);
        const std::string stem = std::to_string(origin_.seed);
        // The note links "<seed>.svg", the same name the folder path gives the diagram.
        appendnote(out, g, summary, origin_, stem + ".svg");
        // This is recorded before the diagram is appended, so notesize marks the byte where the
        // note ends and the SVG begins.
        notesize_ = out.size();
        // A note column is about the print layout's width.
        if (diagram_) out += systemsvg(g, fmt_, DiagramLayout::print);
    }

  private:
    SystemMaker maker_;
    NumFormat fmt_;
    NoteOrigin origin_;
    bool diagram_;
    std::size_t& notesize_;
};

int runsystem(const GenOptions& opts, std::uint64_t seed, std::ostream& out, std::ostream& err,
              const GenEnvironment& env) {
    // The diagram is made only for a folder. A single file or the stream gets the note alone.
    const bool folder = notesfolder(opts);
    std::size_t notesize = 0;
    const NewItemWriter newwriter = [&] {
        return std::make_unique<NoteWriter>(opts, seed, folder, notesize);
    };
    const std::string stem = std::to_string(seed);
    std::string error;
    LeftoverSweep sweep(env.swept);
    if (folder) {
        int code = 0;
        const std::unique_ptr<OutputFolder> opened = notesoutput(opts, seed, sweep, err, code);
        if (!opened) return code;
        NotesFolder files(*opened, sweep, opts.replaceedited);
        // The diagram is added first and the note second, and && skips the note if the picture
        // fails. For example, a 3000-byte buffer with notesize 1200 gives a 1200-byte .md and an
        // 1800-byte .svg.
        const auto add = [&](std::string_view made, std::uint64_t) {
            return files.add(stem + ".svg", made.substr(notesize)) &&
                   files.add(stem + ".md", made.substr(0, notesize));
        };
        runinorder({1, 1}, newwriter, {{}, add});
        return status(err, files, files.finish());
    }
    std::unique_ptr<OutputSink> sink =
        opts.output ? filesink(*opts.output, sweep, error) : streamsink(out, env.stdoutterminal);
    if (!sink) return fail(err, error);
    const auto write = [&](std::string_view made, std::uint64_t) {
        sink->write(made);
        return sink->ok();
    };
    runinorder({1, 1}, newwriter, {{}, write});
    if (!sink->finish(error)) return fail(err, error);
    return 0;
}

int runmapfolder(const GenOptions& opts, std::uint64_t seed, unsigned jobs, std::ostream& err,
                 const GenEnvironment& env) {
    LeftoverSweep sweep(env.swept);
    int code = 0;
    const std::unique_ptr<OutputFolder> opened = notesoutput(opts, seed, sweep, err, code);
    if (!opened) return code;
    RegionMap map = runmapof(opts, seed);
    // A folder holds one map's notes: another's are never mixed in.
    if (const std::string other = othermapnotes(*opened, map); !other.empty()) {
        fail(err, "--output folder " + quoted(opened->path()) +
                      " holds the notes of another map (its index.md has " + other +
                      "): write this map into a folder of its own");
        return 2;
    }
    NotesFolder files(*opened, sweep, opts.replaceedited);
    // writemapnotes' failure, if any, decides the status only after the kept notes have been
    // listed.
    return status(err, files, writemapnotes(files, map, jobs));
}

}  // namespace

int runmarkdown(const GenOptions& opts, std::uint64_t seed, unsigned jobs, std::ostream& out,
                std::ostream& err, const GenEnvironment& env) {
    // --map selects the folder of a map's notes. Without it, one system's note is written, to a
    // folder or as a single output.
    if (opts.map) return runmapfolder(opts, seed, jobs, err, env);
    return runsystem(opts, seed, out, err, env);
}

}  // namespace orrinth
