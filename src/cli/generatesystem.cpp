#include "cli/generatesystem.h"

#include "cli/systemjson.h"
#include "readout/fillup.h"

namespace orrinth {

GeneratedSystem generatesystem(const SystemRequest& request) {
    Session s(Dice::seeded(request.seed));
    if (request.name) {
        acceptname(s, *request.name);
    } else {
        acceptname(s, engage(s));
    }
    const SystemSummary summary = newgeneration(s);
    s.flags = request.flags;

    nlohmann::ordered_json stars = nlohmann::ordered_json::array();
    StarObserver observer;
    if (request.withjson) {
        observer = [&stars](int k, const Session& done) { stars.push_back(starjson(k, done)); };
    }
    generateplanets(s, observer);

    const ResultsTexts texts = resultstexts(s);
    GeneratedSystem out;
    out.combined = combinedtext(texts);
    if (request.withjson) {
        out.json = jsonline(systemjson(request.seed, s, summary, texts, std::move(stars)));
    }
    return out;
}

}  // namespace orrinth
