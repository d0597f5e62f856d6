/*
 * Returns slot n of the gas list, resizing it so index n exists.
 */
#include "planets/env/gasdraw.h"

#include <cstddef>

namespace orrinth {

atmos& GasDraw::slot(int n) {
    const auto index = static_cast<std::size_t>(n);
    if (index >= gases.size()) gases.resize(index + 1);
    return gases[index];
}

}  // namespace orrinth
