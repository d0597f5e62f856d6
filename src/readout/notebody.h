#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/numformat.h"
#include "planets/starpass.h"
#include "stars/starsystem.h"

namespace orrinth {

// The records of one finished system that its note is written from.
struct NoteSystem {
    const std::string& starname;
    const StarSystem& sys;
    const std::vector<StarPass>& passes;       // star k at k - 1
    const std::array<std::string, 4>& labels;  // the results window's planet box labels
};

// Where the note stands among its files. Plain texts, escaped here.
struct NoteLinks {
    std::string diagram;  // the orbit diagram's file, beside the note
    std::string command;  // the orrinth-gen command that makes the system; empty: none
    std::string place;    // "Hex 0104 in subsector A"; empty: not on a map
    std::string up;       // the map's index note, beside the note; empty: none
    std::string uptitle;  // its title
};

// The Markdown of a system's note after its front matter: the star's name as
// the title, the orbit diagram, the system type and Oort cloud, the command,
// a table of the stars; then for each separate system, headed as its results
// box, a table of its planets and belts and, for every planet and moon, its
// facts as a list worded as the readout words them. The planets are those the
// readout lists: the first star's of each separate system. Lines end in LF,
// as notes apps write them.
void appendnotebody(std::string& out, const NoteSystem& system, const NoteLinks& links,
                    const NumFormat& fmt = {});

}  // namespace orrinth
