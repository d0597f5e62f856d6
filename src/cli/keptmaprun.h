#pragma once

#include <cstdint>
#include <ostream>

#include "cli/gen.h"
#include "cli/options.h"

namespace orrinth {

// --format orrmap: the kept map file of the --map or --from map, its names
// laid over; no system is made. Returns the exit status, as rungen.
int runkeptmap(const GenOptions& opts, std::uint64_t seed, unsigned jobs, std::ostream& out,
               std::ostream& err, const GenEnvironment& env);

}  // namespace orrinth
