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

// Whether the star is drawn as a planetary nebula: a small disc in a dashed shell.
bool drawnasnebula(const starrec& star);
// How a planetary nebula is drawn, for the legend.
StarLook nebulalook();

// Where a panel's stars go: the box [x0, x1] around the row y, at most `high`
// tall, with a line per star naming its type from `labeltop` down; no letter
// rises above `ceiling`, the foot of the text over the panel's stars.
struct StarPlace {
    double x0, x1, y, high, labeltop, ceiling;
};

// The stars of one separate system drawn together, companions overlapping,
// each a titled group. Smaller stars are drawn over larger ones; a star's letter
// sits on its disc where it fits, else just above it, or beside it where the
// room above is the text's.
std::vector<Group> stargroups(const StarSystem& sys, const std::vector<PanelStar>& stars,
                              const StarPlace& place, bool letters, const Measures& m,
                              const NumFormat& fmt);

}  // namespace orrinth
