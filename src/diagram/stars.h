#pragma once

#include <string>
#include <vector>

#include "core/numformat.h"
#include "diagram/layout.h"
#include "diagram/scene.h"
#include "stars/starsystem.h"

namespace orrinth {

// One star of a panel: its number (1 = A) and the name the readout gives it.
struct PanelStar {
    int k = 0;
    std::string name;
};

// How a star is drawn: its disc's radius at full size, colours and halo.
struct StarLook {
    double radius;
    Colour fill;
    Colour edge;
    double halo;  // a faint ring around it, in radii; 0: none
};

StarLook starlook(const starrec& star);

// Where a panel's stars go: the box [x0, x1] around the row y, at most `high`
// tall, with a line per star naming its type from `labeltop` down.
struct StarPlace {
    double x0, x1, y, high, labeltop;
};

// The stars of one separate system drawn together, companions overlapping,
// each a titled group. Smaller stars are drawn over larger ones; a star's letter
// sits on its disc where it fits, else just above it.
std::vector<Group> stargroups(const StarSystem& sys, const std::vector<PanelStar>& stars,
                              const StarPlace& place, bool letters, const Measures& m,
                              const NumFormat& fmt);

}  // namespace orrinth
