#pragma once

#include <cstdint>

#include "core/dice.h"
#include "planets/currentstar.h"
#include "planets/regionflags.h"

namespace orrinth {

// The planet-count modifier of the current star.
int planetmodifier(const RegionFlags& flags, bool nebula, std::int64_t curage);

// The base count rolled by star-type code (no roll for codes without planets).
int basecount(Dice& dice, int curtype);

}  // namespace orrinth
