#pragma once

#include <string>

namespace orrinth {

// While a temporary output file is being written, an interrupt (SIGINT, SIGTERM,
// SIGHUP) removes it before the program ends as the signal would have ended it,
// so a stopped run leaves nothing behind. One file at a time.
void guardtemporary(const std::string& path);
void releasetemporary();

}  // namespace orrinth
