#pragma once

#include "diagram/scene.h"

namespace orrinth {

// The legend across the picture's width from `top` down, ending at `bottom`:
// the star colours and sizes, companions, a phenomenon's ring, the dot of the
// colours that print grey as another does, every small mark, the bold name of
// a hex that stands out, and how hexes are numbered. Every map shows all of it, so maps of one
// region read alike.
Group maplegend(double width, double top, double& bottom);

}  // namespace orrinth
