/*
 * Adds the shares of matching slots, each truncated before adding, so 4.9 and 3.2 give 7, not 8.
 */
#include "planets/env/gassum.h"

#include <cstddef>

namespace orrinth {

int truncatedshares(const std::vector<atmos>& gases, int numgases, std::string_view gas) {
    const int last = lastslot(numgases, gases);
    int sum = 0;
    for (int n = 1; n <= last; ++n) {
        const atmos& slot = gases[static_cast<std::size_t>(n)];
        if (slot.gas == gas) sum += static_cast<int>(slot.percent);
    }
    return sum;
}

}  // namespace orrinth
