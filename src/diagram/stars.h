#pragma once

#include <string>
#include <vector>

#include "core/numformat.h"
#include "diagram/scene.h"
#include "stars/starsystem.h"

namespace orrinth {

// One star of a panel: its number (1 = A) and the name the readout gives it.
struct PanelStar {
    int k = 0;
    std::string name;
};

// The stars of one separate system drawn together in the box [x0, x1] around
// the row y, the first star first, each a titled group, with a line per star
// naming its type below.
std::vector<Group> stargroups(const StarSystem& sys, const std::vector<PanelStar>& stars, double x0,
                              double x1, double y, double labeltop, bool letters,
                              const NumFormat& fmt);

}  // namespace orrinth
