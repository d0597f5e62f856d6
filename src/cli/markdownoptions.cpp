/*
 * Decides from parsed options whether markdown notes go to a folder, and why a combination of
 * options is refused. The folder tests only stat the path and open nothing. markdownrefusal checks
 * --into-existing and --replace-edited first, whatever the format, and only then the rules that
 * hold just for markdown.
 */
#include "cli/markdownoptions.h"

#include <sys/stat.h>

#include "cli/formats.h"
#include "cli/quote.h"

namespace orrinth {

namespace {

constexpr std::size_t kShownPath = 40;  // characters of a path quoted back

bool isfolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

}  // namespace

// "notes//" gives "notes". With "///" no character is kept by find_last_not_of, which gives npos,
// so the first character "/" remains. An empty path also gives npos, and substr(0, 1) then returns
// "".
std::string foldername(const std::string& path) {
    const std::size_t last = path.find_last_not_of('/');
    return last == std::string::npos ? path.substr(0, 1) : path.substr(0, last + 1);
}

bool notesfolder(const GenOptions& opts) {
    if (opts.map) return true;
    // A trailing "/" counts before the folder exists, so a folder that is yet to be made still
    // takes the notes.
    return opts.output && (opts.output->ends_with('/') || isfolder(*opts.output));
}

bool writesfolder(const GenOptions& opts) {
    return filepersystem(opts) || (opts.format == OutputFormat::markdown && notesfolder(opts));
}

std::optional<std::string> markdownrefusal(const GenOptions& opts) {
    const bool markdown = opts.format == OutputFormat::markdown;
    // An actual --output is needed too, because notesfolder alone is true for a map given without
    // one.
    const bool notes = markdown && notesfolder(opts) && opts.output;
    if (opts.intoexisting && !notes && !filepersystem(opts)) {
        return "--into-existing goes with an --output folder: of --format markdown, or of "
               "pictures with --count above 1";
    }
    if (opts.replaceedited && !(notes && opts.intoexisting)) {
        return "--replace-edited goes with --into-existing, re-running notes into their folder";
    }
    if (!markdown) return std::nullopt;
    if (opts.count > 1) {
        return "--format markdown writes one system's note, or a map's notes with --map: "
               "not --count";
    }
    if (opts.map && !opts.output) {
        return "--format markdown with --map writes a folder of notes: name it with "
               "--output FOLDER";
    }
    if (!notesfolder(opts)) return std::nullopt;
    // opts.output is set here: a map without it was refused above, and for one system notesfolder
    // is false without it.
    const std::string folder = foldername(*opts.output);
    // Whether it holds files is looked at under the run's lock on it.
    if (exists(folder) && !isfolder(folder)) {
        return "--output must name a folder for the notes, not " + quoted(folder, kShownPath);
    }
    return std::nullopt;
}

}  // namespace orrinth
