#pragma once

#include <string>

#include "region/hexgrid.h"
#include "region/regionmap.h"

namespace orrinth {

// The game master's marks on a hex, in its note: "## Game master's notes"
// with the travel zone and the note as written; the players' note names the
// zone alone. Nothing without marks to show.
void appendmarkssection(std::string& out, const RegionMap& map, Hex hex);

// "## Within reach": the scale, then a table of the systems within kNoteReach
// parsecs, nearest first, each name linking its note.
void appendreachsection(std::string& out, const RegionMap& map, Hex hex);

}  // namespace orrinth
