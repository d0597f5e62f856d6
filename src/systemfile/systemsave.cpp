#include "systemfile/systemsave.h"

#include "systemfile/savedsystem.h"
#include "systemfile/systemjson.h"

namespace orrinth {

namespace {

using Json = nlohmann::ordered_json;

// The results window's texts in the shape of `stellar` and `boxes`.
Json stellarjson(const ResultsTexts& texts) {
    return Json{{"label", texts.label1}, {"text", texts.systemdetails}};
}
Json boxesjson(const ResultsTexts& texts) {
    Json boxes = Json::array();
    for (std::size_t n = 0; n < texts.boxes.size(); ++n)
        boxes.push_back(Json{{"label", texts.labels[n]}, {"text", texts.boxes[n]}});
    return boxes;
}

}  // namespace

Json savedsystemjson(const Generation& g, const ResultsTexts& edited) {
    Json out = Json{{"format", kSystemFormat}};
    out.update(systemjson(g, edited));
    if (!g.origin) out["seed"] = nullptr;
    out["generated"] = Json{{"stellar", stellarjson(g.texts)}, {"boxes", boxesjson(g.texts)}};
    return out;
}

std::string savedsystemfile(const Generation& g, const ResultsTexts& edited) {
    return jsonline(savedsystemjson(g, edited)) + "\n";
}

}  // namespace orrinth
