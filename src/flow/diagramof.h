#pragma once

#include <string>

#include "core/numformat.h"
#include "diagram/layout.h"
#include "diagram/scene.h"

namespace orrinth {

struct Generation;

// The orbit diagram of a finished generation, its panels named as the results
// window names its boxes; `fmt` writes the numbers of the bodies' facts.
Scene systemscene(const Generation& g, const NumFormat& fmt = {},
                  DiagramLayout layout = DiagramLayout::screen);

// The same as a standalone SVG document: what the picture files hold.
std::string systemsvg(const Generation& g, const NumFormat& fmt = {},
                      DiagramLayout layout = DiagramLayout::screen);

}  // namespace orrinth
