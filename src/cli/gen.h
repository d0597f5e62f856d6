#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace orrinth {

// What the generator takes from its surroundings, so tests can fix it.
struct GenEnvironment {
    bool stderrterminal = false;             // show progress for long runs
    std::function<std::uint64_t()> entropy;  // master seed when --seed is absent
};

// The whole of orrinth-gen: `args` without the program name. Returns the exit
// status: 0 done, 1 the output could not be written, 2 bad input.
int rungen(std::vector<std::string> args, std::ostream& out, std::ostream& err,
           const GenEnvironment& env = {});
int rungen(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
           const GenEnvironment& env = {});

}  // namespace orrinth
