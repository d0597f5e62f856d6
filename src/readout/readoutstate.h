#pragma once

#include <string>

namespace orrinth {

// The working texts of the readout while it writes one system's stars.
struct ReadoutState {
    std::string starname;
    std::string planettext;  // the star being written
    // " " before the system's first planet (moon): its atmosphere line has
    // always begun with an extra space, unless it has no air.
    std::string atmosline = " ";
    std::string matmosline = " ";
};

}  // namespace orrinth
