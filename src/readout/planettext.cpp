#include "readout/planettext.h"

namespace orrinth {
// Placeholder until the readout lands.
void buildplanettext(CurrentStar&, const PlanetList&, ReadoutState& state, const std::string&,
                     const NumFormat&) {
    state.planettext = "None";
}
}  // namespace orrinth
