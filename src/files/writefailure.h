#pragma once

#include <string>

namespace orrinth {

// Why a file could not be written: the system's error number, and a few words
// more where the refusal is this program's own and the number alone would
// puzzle ("Permission denied" to root).
struct WriteFailure {
    int error = 0;
    const char* why = nullptr;
};

// The system's text for the error, with the words in parentheses after it.
std::string reasonof(const WriteFailure& failure);

}  // namespace orrinth
