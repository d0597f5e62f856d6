#include "cli/generatesystem.h"

#include "flow/diagramof.h"
#include "readout/fillup.h"
#include "readout/plaintext.h"
#include "systemfile/systemjson.h"

namespace orrinth {

namespace {

// Everything of a fresh Session that the generation can read, with the
// strings and lists keeping their storage. The dice come from the seed.
void restart(Session& s) {
    s.sys = StarSystem{};
    s.cur = CurrentStar{};
    s.flags = RegionFlags{};
    s.readout.starname.clear();
    s.readout.planettext.clear();
    for (std::string& text : s.readout.planettexts) text.clear();
    s.readout.atmosline.clear();
    s.readout.matmosline.clear();
}

void cleartexts(ResultsTexts& texts) {
    texts.label1.clear();
    texts.systemdetails.clear();
    for (std::string& label : texts.labels) label.clear();
    for (std::string& box : texts.boxes) box.clear();
}

}  // namespace

GeneratedSystem generatesystem(const SystemRequest& request) {
    SystemScratch scratch;
    return std::move(generatesystem(request, scratch));
}

GeneratedSystem& generatesystem(const SystemRequest& request, SystemScratch& scratch) {
    Session& s = scratch.session;
    restart(s);
    seedgeneration(s, request.seed, !request.name);
    if (request.name) {
        acceptname(s, *request.name);
    } else {
        acceptname(s, engage(s));
    }
    // Opening the window drops the passes; "Continue" refills them in place.
    std::vector<StarPass> passes;
    passes.swap(s.passes);
    newgeneration(s);
    s.passes.swap(passes);
    s.flags = request.flags;
    continuegeneration(s, request.again);

    GeneratedSystem& out = scratch.out;
    cleartexts(out.texts);
    // The boxes take the star readouts, unless the JSON still writes them.
    out.shown = {};
    if (request.withjson) {
        fillup(s.readout, s.sys, out.texts);
    } else {
        out.shown = takeup(s.readout, s.sys, out.texts);
    }
    // The name is the only text from outside; the readout itself writes CR LF.
    out.crlfonly = crlfonly(s.readout.starname);
    out.combined.clear();
    out.json.clear();
    out.svg.clear();
    if (request.withcombined) appendcombinedtext(out.combined, out.texts);
    if (request.withjson) {
        appendsystemjson(out.json, request.seed, s, out.texts, &scratch.numbers);
    }
    if (request.withsvg) out.svg = systemsvg(s, request.layout);
    return out;
}

void appendjsonline(SystemRequest request, SystemScratch& scratch, std::string& out) {
    request.withcombined = false;
    request.withjson = false;
    const GeneratedSystem& system = generatesystem(request, scratch);
    // The boxes took the star readouts: the stars' texts are read from there.
    StarTexts startexts{};
    for (std::size_t k = 0; k < startexts.size(); ++k) {
        startexts[k] = &scratch.session.readout.planettexts[k];
    }
    for (std::size_t n = 0; n < system.shown.size(); ++n) {
        if (system.shown[n] > 0)
            startexts[static_cast<std::size_t>(system.shown[n])] = &system.texts.boxes[n];
    }
    appendsystemjson(out, request.seed, scratch.session, system.texts, startexts, &scratch.numbers);
    out += '\n';
}

}  // namespace orrinth
