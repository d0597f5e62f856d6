#include "systemfile/systemjson.h"

#include <algorithm>
#include <array>

#include "readout/terraintext.h"
#include "stars/geometry.h"
#include "systemfile/starfields.h"

namespace orrinth {

namespace {

using Json = nlohmann::ordered_json;

// A record as a document, its members as its description lists them.
class FieldTree {
  public:
    explicit FieldTree(Json& out) : out_(out) {}

    void text(const char* key, const std::string& value) { out_[key] = value; }
    void flag(const char* key, bool value) { out_[key] = value; }
    template <typename... Range>
    void whole(const char* key, int value, Range...) {
        out_[key] = value;
    }
    void whole(const char* key, std::int64_t value) { out_[key] = value; }
    void real(const char* key, long double value) { out_[key] = static_cast<double>(value); }
    void reals(const char* key, const ZoneLimits& limits, const char*) {
        out_[key] = Json(std::vector<double>(limits.begin() + 1, limits.end()));
    }
    void cloud(const char* key, OortCloud value) { out_[key] = oortcloudtext(value); }
    void readout(const char* key, const std::string& value) { text(key, value); }
    void exactreal(const char* key, long double value) { real(key, value); }
    void terrain(const char* key, const Terrain& value, BodyKind kind) {
        out_[key] = terraintext(value, kind);
    }
    // The used entries 1..count of a 1-based list, never past its end.
    template <typename T>
    void list(const char* key, const std::vector<T>& items, const char*, int count) {
        Json entries = Json::array();
        const int n = lastslot(count, items);
        for (int i = 1; i <= n; ++i) entries.push_back(tree(items[static_cast<std::size_t>(i)]));
        out_[key] = std::move(entries);
    }

    template <typename Record>
    static Json tree(const Record& r) {
        Json out = Json::object();
        FieldTree fields(out);
        describe(r, fields);
        return out;
    }

  private:
    Json& out_;
};

Json separations(const StarSystem& sys) {
    Json out = Json::object();
    for (const PairInfo& pair : kStarPairs) {
        if (pairexists(pair, sys.numstars)) out[std::string(pair.key)] = sys.separation(pair.pair);
    }
    return out;
}

Json box(const std::string& label, const std::string& text) {
    return Json{{"label", label}, {"text", text}};
}

}  // namespace

Json starjson(const starrec& star, const StarPass& pass, const std::string& planettext) {
    return FieldTree::tree(ConstStarFields{star, pass, planettext});
}

Json systemjson(const Generation& g, const ResultsTexts& texts) {
    Json stars = Json::array();
    for (std::size_t k = 1; k <= std::min<std::size_t>(g.passes.size(), 4); ++k) {
        stars.push_back(starjson(g.sys.stars[k], g.passes[k - 1], g.planettexts[k]));
    }
    Json boxes = Json::array();
    for (std::size_t n = 0; n < 4; ++n) boxes.push_back(box(texts.labels[n], texts.boxes[n]));
    Json out{{"seed", g.origin ? g.origin->seed : 0}};
    if (g.origin && g.origin->again > 0) out["continue"] = g.origin->again;
    out.update(Json{
        {"starname", g.starname},
        {"coreregion", g.flags.coreregion},
        {"darkregion", g.flags.darkregion},
        {"nearnova", g.flags.nearnova},
        {"numstars", g.sys.numstars},
        {"numsystems", g.sys.numsystems},
        {"geometry", g.sys.geometry},
        {"separations", separations(g.sys)},
        {"nebula", g.sys.nebula},
        {"oortcloud", oortcloudtext(g.sys.oortcloud)},
        {"systemtype", g.sys.systemtype},
        {"systypebox", g.summary.systype},
        {"sysboxes", g.summary.sys},
        {"stars", std::move(stars)},
        {"stellar", box(texts.label1, texts.systemdetails)},
        {"boxes", std::move(boxes)},
    });
    return out;
}

std::string jsonline(const Json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace orrinth
