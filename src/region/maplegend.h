#pragma once

#include <set>

#include "diagram/scene.h"
#include "readout/lifelevel.h"
#include "region/regionmap.h"

namespace orrinth {

// The legend across the picture's width from `top` down, ending at `bottom`:
// the star colours and sizes, companions, a phenomenon's ring, the dot of the
// colours that print grey as another does, every small mark, the bold name of
// a hex that stands out, and how hexes are numbered. Every map shows all of it, so maps of one
// region read alike; only the star of intellect is explained once for each degree of
// intellect among `drawn`, the life its hexes' marks show ("Intellect" alone with none),
// and only the travel zones among `zones`. It closes with the scale: a hex is a parsec.
Group maplegend(double width, double top, double& bottom, const std::set<LifeCode>& drawn,
                const std::set<TravelZone>& zones = {});

}  // namespace orrinth
