#pragma once

#include <string>
#include <vector>

#include "diagram/layout.h"
#include "diagram/logaxis.h"
#include "diagram/scene.h"
#include "stars/starsystem.h"

namespace orrinth {

// The system's other stars that lie within the axis of star `first`'s panel:
// each a mark on the axis at its distance and, in a line under the tick
// labels, its letter and that distance ("B 1100 AU"); stars at one distance
// share a group, their marks side by side and their letters on one line
// ("A, C 700 AU"). `names` holds each star's readout name by number. `bottom`
// gets the lowest line's foot.
std::vector<Group> companiongroups(const StarSystem& sys, int first,
                                   const std::vector<std::string>& names, const LogAxis& axis,
                                   double axisy, const Measures& m, double& bottom);

// The mark a companion star gets on an axis: a four-pointed star of its colour,
// outlined in ink so that a white star shows on the white panel.
Polygon companionmark(double cx, double cy, double r, Colour fill);

}  // namespace orrinth
