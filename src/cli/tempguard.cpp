#include "cli/tempguard.h"

#include <unistd.h>

#include <array>
#include <climits>
#include <csignal>
#include <cstring>

namespace orrinth {

namespace {

constexpr std::array<int, 3> kSignals = {SIGINT, SIGTERM, SIGHUP};

// Signal handlers can only reach process-wide state; only unlink(2) and
// raise(3), both async-signal-safe, touch it there.
std::array<char, PATH_MAX> guardedpath{};
volatile std::sig_atomic_t guarded = 0;

extern "C" void removeandreraise(int sig) {
    if (guarded) ::unlink(guardedpath.data());
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

}  // namespace

void guardtemporary(const std::string& path) {
    if (path.size() >= guardedpath.size()) return;
    guarded = 0;
    std::memcpy(guardedpath.data(), path.c_str(), path.size() + 1);
    guarded = 1;
    for (const int sig : kSignals) std::signal(sig, removeandreraise);
}

void releasetemporary() {
    guarded = 0;
    for (const int sig : kSignals) std::signal(sig, SIG_DFL);
}

}  // namespace orrinth
