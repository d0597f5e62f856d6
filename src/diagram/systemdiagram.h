#pragma once

#include <string>
#include <vector>

#include "core/numformat.h"
#include "diagram/layout.h"
#include "diagram/scene.h"
#include "planets/starpass.h"
#include "readout/fillup.h"
#include "stars/starsystem.h"
#include "stars/systemsummary.h"

namespace orrinth {

// What a finished generation holds, as the diagram reads it.
struct DiagramInput {
    const StarSystem& sys;
    const SystemSummary& summary;         // the system-type sentence
    const std::vector<StarPass>& passes;  // star k at k - 1; may be short
    const std::string& starname;
    const ResultsTexts& texts;  // the results window's labels name the panels
    const NumFormat& fmt;       // numbers in the facts
    DiagramLayout layout = DiagramLayout::screen;
};

// The orbit diagram: the system-type sentence as heading, one panel per separate
// system with its stars, zones, distance axis, planets, belts, moons and
// companion stars, and a legend of what the picture uses.
Scene systemdiagram(const DiagramInput& in);

}  // namespace orrinth
