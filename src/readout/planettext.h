#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/numformat.h"
#include "core/records.h"
#include "planets/currentstar.h"
#include "planets/starpass.h"
#include "readout/lineend.h"
#include "readout/readoutstate.h"
#include "stars/starsystem.h"

namespace orrinth {

// Builds the current star's readout into state.planettext; advances cur.planetno
// for each reported planet and empties atmosline/matmosline after each use.
void buildplanettext(CurrentStar& cur, const PlanetList& planets, ReadoutState& state,
                     const std::string& starletter, const NumFormat& fmt = {});

// Every star's readout from its finished pass (star k's pass at k - 1), into
// texts[k]; the texts of stars past numstars are emptied. `state` holds the
// star name and the working text, and carries the atmosphere-line state from
// each star to the next as the readout has always done.
void buildreadouts(const StarSystem& sys, const std::vector<StarPass>& passes, ReadoutState& state,
                   std::array<std::string, 5>& texts, const NumFormat& fmt = {});

}  // namespace orrinth
