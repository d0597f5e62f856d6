#pragma once

namespace orrinth {

// The class code of a 2d6 class roll in zone 1..4 (0 for any other zone).
int classforroll(int zone, int roll);

}  // namespace orrinth
