/*
 * Hands a finished Generation to the diagram code: the system, summary, passes, star name and
 * texts go to systemdiagram, and systemsvg writes the resulting scene out as SVG.
 */
#include "flow/diagramof.h"

#include "diagram/svgwriter.h"
#include "diagram/systemdiagram.h"
#include "flow/generation.h"

namespace orrinth {

Scene systemscene(const Generation& g, const NumFormat& fmt, DiagramLayout layout) {
    return systemdiagram({g.sys, g.summary, g.passes, g.starname, g.texts, fmt, layout});
}

std::string systemsvg(const Generation& g, const NumFormat& fmt, DiagramLayout layout) {
    return writesvg(systemscene(g, fmt, layout));
}

}  // namespace orrinth
