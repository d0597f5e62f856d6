#include "flow/diagramof.h"

#include "diagram/svgwriter.h"
#include "diagram/systemdiagram.h"
#include "flow/session.h"

namespace orrinth {

Scene systemscene(const Session& s, DiagramLayout layout) {
    const ResultsTexts texts = resultstexts(s);
    return systemdiagram({s.sys, s.summary, s.passes, s.readout.starname, texts, s.fmt, layout});
}

std::string systemsvg(const Session& s, DiagramLayout layout) {
    return writesvg(systemscene(s, layout));
}

}  // namespace orrinth
