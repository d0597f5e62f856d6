#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace orrinth {

// What the generator takes from its surroundings, so tests can fix it.
struct GenEnvironment {
    // Progress shows for long runs when stderr is a terminal and the output is not.
    bool stderrterminal = false;
    bool stdoutterminal = false;
    std::function<std::uint64_t()> entropy;  // raw bits for the master seed when --seed is absent
    std::optional<unsigned> cores;           // --jobs default; none: the cores this process may use
    std::function<void(const std::string&)> swept;  // told of each folder swept for leftovers
};

// The whole of orrinth-gen: `args` without the program name. Returns the exit
// status: 0 done, 1 the output could not be written or the run could not go
// on (out of memory, no threads), 2 bad input; each failure one line on `err`.
int rungen(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const GenEnvironment& env = {});
int rungen(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
           const GenEnvironment& env = {});

struct GenOptions;

// "seed: N" on `err` when the seed was drawn rather than given, before the
// run writes anything (a folder's run: once the folder is taken), so that even
// an interrupted run can be repeated.
void reportseed(const GenOptions& opts, std::uint64_t seed, std::ostream& err);

// Seeds drawn by orrinth-gen stay below 2^53, with room for a run of `count`,
// so every system's seed survives tools that read JSON numbers as doubles.
std::uint64_t drawnseed(std::uint64_t entropy, std::uint64_t count);

}  // namespace orrinth
