#include "cli/generatesystem.h"

#include "flow/diagramof.h"
#include "readout/fillup.h"
#include "systemfile/systemjson.h"

namespace orrinth {

GeneratedSystem generatesystem(const SystemRequest& request) {
    Session s(Dice::seeded(request.seed));
    if (request.name) {
        acceptname(s, *request.name);
    } else {
        acceptname(s, engage(s));
    }
    newgeneration(s);
    s.flags = request.flags;
    generateplanets(s);

    const ResultsTexts texts = resultstexts(s);
    GeneratedSystem out;
    out.combined = combinedtext(texts);
    if (request.withjson) {
        out.json = jsonline(systemjson(request.seed, s, texts));
    }
    if (request.withsvg) out.svg = systemsvg(s);
    return out;
}

}  // namespace orrinth
