#pragma once

#include <vector>

#include "diagram/layout.h"
#include "diagram/logaxis.h"
#include "diagram/scene.h"
#include "stars/starsystem.h"

namespace orrinth {

// Whether a star has zones to draw.
bool haszones(const starrec& star);

// The star's zone bands from the plot's top down to the axis at `axisy`, every
// boundary a line, every zone's word in a strip above the lines (on a tab of
// its band's colour where the band is narrower than the word); grid lines at
// the labelled ticks, and the line planets sit on when `row`.
// The boundary lines between the star's zones, as zonesgroup draws them.
std::vector<Line> zoneedges(const starrec& star, const LogAxis& axis, double axisy,
                            const Measures& m);

Group zonesgroup(const starrec& star, const LogAxis& axis, const std::vector<Tick>& ticks, bool row,
                 double axisy, const Measures& m);

}  // namespace orrinth
