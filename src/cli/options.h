#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/numformat.h"
#include "diagram/layout.h"
#include "formats/fileformats.h"
#include "planets/regionflags.h"
#include "print/paper.h"
#include "region/density.h"
#include "region/hexgrid.h"
#include "region/regionmap.h"

namespace orrinth {

// A format with a --format word: a row of formats/fileformats.h, with its
// writers in cli/formats.cpp.
using OutputFormat = FileFormat;

inline constexpr unsigned kMaxJobs = 256;

struct GenOptions {
    std::optional<std::string> name;  // none: a generated name; valid UTF-8 without controls
    RegionFlags flags;
    std::optional<std::uint64_t> seed;  // none: drawn from the system's entropy
    std::uint64_t again = 0;            // --continue: "Continue" pressed this many more times
    std::uint64_t count = 1;
    OutputFormat format = OutputFormat::text;
    DiagramLayout layout = DiagramLayout::screen;  // of an svg picture, a pdf's diagram page
    Paper paper = Paper::a4;                       // of a pdf
    std::optional<unsigned> jobs;                  // none: one per core
    std::optional<std::string> output;  // none: the output stream; svg with count > 1: a folder
    std::optional<MapSize> map;         // a region map instead of --count systems
    std::optional<RegionMap> from;      // --from: the map read, whose request fills those above
    MapNames names;                     // --sector-name, --subsector-name; empty: not given
    Density density = Density::standard;
    bool intoexisting = false;   // markdown: write into a folder that holds files already
    bool replaceedited = false;  // markdown: a re-run replaces the notes the game master edited
    bool players = false;        // --players: the map's files as its players may see them
    int reach = 0;               // --reach: the listing's neighbours within this many parsecs
    bool decimalcomma = false;   // numbers for people with a comma, as the windows in such a locale
};

// The separator the readout, the pictures and the notes write numbers with.
inline NumFormat numformat(const GenOptions& opts) {
    return NumFormat{opts.decimalcomma ? "," : "."};
}

// Either options to run with, or a run that ends here: after --help or
// --version, with `reply` to print and exit status 0 once it is written; after
// bad input, with exit status 2 and its one-line message on `err`.
struct ParsedOptions {
    std::optional<GenOptions> options;
    std::string reply;
    int exitcode = 0;
};

// The map a --map or --from run writes, its names laid over by those given;
// `seed` is the map seed of --map.
RegionMap runmapof(const GenOptions& opts, std::uint64_t seed);

// `args` without the program name.
ParsedOptions parseoptions(const std::vector<std::string>& args, std::ostream& err);

}  // namespace orrinth
