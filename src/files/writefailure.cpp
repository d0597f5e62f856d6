/*
 * Makes a message from the error's system text, followed by the extra words in parentheses when
 * there are any.
 */
#include "files/writefailure.h"

#include <cstring>

namespace orrinth {

std::string reasonof(const WriteFailure& failure) {
    std::string reason = std::strerror(failure.error);
    if (failure.why != nullptr) reason += std::string(" (") + failure.why + ")";
    return reason;
}

}  // namespace orrinth
