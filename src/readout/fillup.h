#pragma once

#include <array>
#include <string>

#include "stars/starsystem.h"

namespace orrinth {

// The ten texts of the results window.
struct ResultsTexts {
    std::string label1;                 // over the stellar box
    std::string systemdetails;          // the stellar box
    std::array<std::string, 4> labels;  // Label2..Label5
    std::array<std::string, 4> boxes;   // RichEdit1..RichEdit4

    bool operator==(const ResultsTexts&) const = default;
};

// Rewrites every text of `out` from the star readouts (star k's at k). A
// geometry outside 1..23 leaves the labels and boxes of the separate systems
// as they were.
void fillup(const std::string& starname, const std::array<std::string, 5>& planettexts,
            const StarSystem& sys, ResultsTexts& out);

// The stellar box and the planet boxes with their labels, as one CRLF text: what
// Save and Print write, so a user's edits in the boxes are included.
std::string combinedtext(const ResultsTexts& texts);
// combinedtext() appended to `out`.
void appendcombinedtext(std::string& out, const ResultsTexts& texts);

}  // namespace orrinth
