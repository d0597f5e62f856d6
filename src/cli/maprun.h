#pragma once

#include <cstdint>
#include <ostream>

#include "cli/gen.h"
#include "cli/options.h"

namespace orrinth {

// A map instead of a run of systems (--map): every occupied hex's system made
// on `jobs` threads and written in the order of the hex numbers, one system
// held per thread at a time; text writes a line per hex, json a header line and
// each system's line, svg the map picture from the hexes' summaries at the end.
// Returns the exit status, as rungen.
int runmap(const GenOptions& opts, std::uint64_t seed, unsigned jobs, std::ostream& out,
           std::ostream& err, const GenEnvironment& env);

}  // namespace orrinth
