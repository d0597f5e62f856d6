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
    // Qt's own options, with their values, in order: all that QApplication sees.
    std::vector<std::string> qt;
};

// `args`: every argument after the program name, before Qt has seen any; Qt
// would take --name for itself on X11. Qt's options are its single-dash ones
// (-platform, -style, -display, ...), except -name and -title, which would
// only change the window's class and title.
Launch parseLaunch(const std::vector<std::string>& args);

std::string launchHelp();

}  // namespace orrinth
