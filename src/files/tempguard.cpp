/*
 * Keeps one named temporary's folder and path in process-wide storage and handles five ending
 * signals by unlinking it, restoring the default action and raising the signal again.
 * guardtemporary records the file and installs the handlers once. releasetemporary clears the
 * record and puts the saved handlers back.
 */
#include "files/tempguard.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <csignal>
#include <cstring>

namespace orrinth {

namespace {

constexpr std::array<int, 5> kSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};

// Signal handlers can only reach process-wide state; only unlinkat(2),
// signal(2) and raise(3), all async-signal-safe, touch it there.
std::array<char, PATH_MAX> guardedpath{};
volatile int guardedfolder = AT_FDCWD;
volatile std::sig_atomic_t guarded = 0;
std::array<struct sigaction, kSignals.size()> previous{};
bool installed = false;

extern "C" void removeandreraise(int sig) {
    dropguardedtemporary();
    // With the default action restored, the raised signal ends the process as it would have
    // without the handler.
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

}  // namespace

void guardtemporary(int at, const std::string& path) {
    // A path that, with its terminator, would not fit the buffer is left unguarded.
    if (path.size() >= guardedpath.size()) return;
    // Clearing the flag before the copy stops a handler arriving mid-copy from unlinking a
    // half-written path.
    guarded = 0;
    guardedfolder = at;
    std::memcpy(guardedpath.data(), path.c_str(), path.size() + 1);
    guarded = 1;
    if (installed) return;
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        struct sigaction action {};
        action.sa_handler = removeandreraise;
        sigemptyset(&action.sa_mask);
        ::sigaction(kSignals[i], nullptr, &previous[i]);
        // A signal the caller chose to ignore stays ignored.
        if (previous[i].sa_handler != SIG_IGN) ::sigaction(kSignals[i], &action, nullptr);
    }
    installed = true;
}

void dropguardedtemporary() {
    if (guarded) ::unlinkat(guardedfolder, guardedpath.data(), 0);
}

void releasetemporary() {
    guarded = 0;
    if (!installed) return;
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        ::sigaction(kSignals[i], &previous[i], nullptr);
    installed = false;
}

}  // namespace orrinth
