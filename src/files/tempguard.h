#pragma once

#include <string>

namespace orrinth {

// While a named temporary output file exists, a signal that would end the
// program (SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE) removes it first, then
// ends the program as the signal would have, so a stopped run leaves nothing
// behind. One file at a time, `path` relative to the open folder `at`, which
// stays open while guarded.
void guardtemporary(int at, const std::string& path);
void releasetemporary();

// Removes the guarded temporary now, for a program about to end abruptly;
// async-signal-safe.
void dropguardedtemporary();

}  // namespace orrinth
