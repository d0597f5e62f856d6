#pragma once

#include <cstdint>
#include <ostream>

#include "cli/gen.h"
#include "cli/options.h"

namespace orrinth {

// --format markdown. One system: its note to the output stream or --output
// FILE, linking "<seed>.svg"; into a folder, FOLDER/<seed>.md and the picture
// FOLDER/<seed>.svg. A map (--map): into the --output folder, made if missing,
// a note and an orbit diagram per occupied hex ("0104 Iiefc.md", "0104
// Iiefc.svg"), made on `jobs` threads with one system per thread at a time,
// then the map picture and the index note that links them all. Every file is
// written whole and put in place as --output puts a file; a failed run keeps
// the files already in place and writes no index. Returns the exit status, as
// rungen.
int runmarkdown(const GenOptions& opts, std::uint64_t seed, unsigned jobs, std::ostream& out,
                std::ostream& err, const GenEnvironment& env);

}  // namespace orrinth
