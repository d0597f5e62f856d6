#pragma once

#include <string>
#include <vector>

#include "core/numformat.h"
#include "diagram/layout.h"
#include "diagram/legend.h"
#include "diagram/scene.h"
#include "diagram/stars.h"
#include "planets/starpass.h"
#include "stars/starsystem.h"

namespace orrinth {

// One separate system: its stars (first star first), the planets of its first
// star (the ones its results box shows) and the texts that name them.
struct PanelInput {
    const StarSystem& sys;
    std::vector<PanelStar> stars;
    const StarPass* pass = nullptr;  // null: the star has no pass
    std::string title;               // the results box's label
    std::string planetprefix;        // planet n is named planetprefix + " " + n
    bool letters = false;            // name the stars A..D on their discs
    std::vector<std::string> names;  // every star's readout name, by number 1..4
    const NumFormat& fmt;
};

// The panel at (0, 0), m.panelw() wide and `height` high: a distance axis with
// the zones, bodies and companions on it, or only its stars, compact, when its
// star has neither planets nor belts. `used` gets what it drew.
Group panelgroup(const PanelInput& in, const Measures& m, Used& used, double& height);

}  // namespace orrinth
