#pragma once

#include <string>

#include "diagram/layout.h"
#include "diagram/scene.h"

namespace orrinth {

struct Session;

// The orbit diagram of the session's finished generation, its panels named as
// the results window names its boxes.
Scene systemscene(const Session& s, DiagramLayout layout = DiagramLayout::Screen);

// The same as a standalone SVG document: what the picture files hold.
std::string systemsvg(const Session& s, DiagramLayout layout = DiagramLayout::Screen);

}  // namespace orrinth
