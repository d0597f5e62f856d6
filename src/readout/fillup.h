#pragma once

#include <array>
#include <string>

#include "readout/readoutstate.h"
#include "stars/starsystem.h"

namespace orrinth {

// The ten texts of the results window.
struct ResultsTexts {
    std::string label1;                 // over the stellar box
    std::string systemdetails;          // the stellar box
    std::array<std::string, 4> labels;  // Label2..Label5
    std::array<std::string, 4> boxes;   // RichEdit1..RichEdit4
};

// Rewrites every text of `out` from the state. A geometry outside 1..23 leaves
// the labels and boxes of the separate systems as they were.
void fillup(const ReadoutState& state, const StarSystem& sys, ResultsTexts& out);

// fillup() for a caller done with the state's star readouts: the boxes take
// them instead of copies, leaving the state's planettexts unspecified. Returns,
// for each planet box, the star whose readout it took (0: none).
std::array<int, 4> takeup(ReadoutState& state, const StarSystem& sys, ResultsTexts& out);

// The stellar box and the planet boxes with their labels, as one CRLF text: what
// Save and Print write, so a user's edits in the boxes are included.
std::string combinedtext(const ResultsTexts& texts);
// combinedtext() appended to `out`.
void appendcombinedtext(std::string& out, const ResultsTexts& texts);

}  // namespace orrinth
