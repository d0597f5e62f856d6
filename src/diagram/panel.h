#pragma once

#include <string>
#include <vector>

#include "core/numformat.h"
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
    const NumFormat& fmt;
};

// The panel at (0, 0), layout::kPanelW wide and `height` high.
Group panelgroup(const PanelInput& in, double& height);

}  // namespace orrinth
