/*
 * Runs orrinth-gen inside the test process: gen hands the arguments and environment to rungen and
 * returns its status with the text written to each stream.
 */
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/gen.h"

namespace orrinth {

struct GenRun {
    // Stays -1 until rungen's result is stored.
    int status = -1;
    std::string out;
    std::string err;
};

inline GenRun gen(std::vector<std::string> args, const GenEnvironment& env = {}) {
    std::ostringstream out, err;
    GenRun run;
    run.status = rungen(std::move(args), out, err, env);
    run.out = out.str();
    run.err = err.str();
    return run;
}

}  // namespace orrinth
