#pragma once

#include <string>

#include "core/numformat.h"
#include "core/records.h"
#include "planets/currentstar.h"
#include "readout/lineend.h"
#include "readout/readoutstate.h"

namespace orrinth {

// Builds the current star's readout into state.planettext; advances cur.planetno
// for each reported planet and empties atmosline/matmosline after each use.
void buildplanettext(CurrentStar& cur, const PlanetList& planets, ReadoutState& state,
                     const std::string& starletter, const NumFormat& fmt = {});

}  // namespace orrinth
