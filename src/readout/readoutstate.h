#pragma once

#include <array>
#include <string>

namespace orrinth {

// Texts of the readout that outlive one star's pass.
struct ReadoutState {
    std::string starname;
    std::string planettext;                  // the star being built; empty after its pass
    std::array<std::string, 5> planettexts;  // planettext1..4 at 1..4
    std::string atmosline;
    std::string matmosline;
};

}  // namespace orrinth
