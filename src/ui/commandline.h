#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "planets/regionflags.h"

namespace orrinth {

// `orrinth --seed S [--name NAME] [--core] [--dark] [--nova] [--continue N]`:
// the system orrinth-gen makes from the same options.
struct SeedStart {
    std::uint64_t seed = 0;
    std::optional<std::string> name;  // none: rolled on the seed's dice
    RegionFlags flags;
    std::uint64_t again = 0;
};

// What the desktop program's command line asks for.
struct Launch {
    enum class Action { run, help, version, bad };
    Action action = Action::run;
    std::optional<std::string> file;  // a saved system: the argument's own bytes
    std::optional<SeedStart> seeded;
    std::string message;  // for bad: what is wrong, in one line
};

// `args`: the arguments after the program name that Qt left (it takes its own,
// such as -platform, first).
Launch parselaunch(const std::vector<std::string>& args);

std::string launchhelp();

}  // namespace orrinth
