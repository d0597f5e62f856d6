#include "systemfile/systemjson.h"

#include <algorithm>
#include <array>

#include "stars/geometry.h"

namespace orrinth {

namespace {

using Json = nlohmann::ordered_json;

// The used entries 1..count of a 1-based list, never past its end.
template <typename T, typename F>
Json listjson(const std::vector<T>& list, int count, F&& entry) {
    Json out = Json::array();
    const int n = lastslot(count, list);
    for (int i = 1; i <= n; ++i) out.push_back(entry(list[static_cast<std::size_t>(i)]));
    return out;
}

double real(long double v) {
    return static_cast<double>(v);
}

Json gasesjson(const std::vector<atmos>& gases, int numgases) {
    return listjson(gases, numgases, [](const atmos& g) {
        return Json{{"gas", g.gas}, {"percent", real(g.percent)}};
    });
}

Json moonjson(const moon& m) {
    return Json{
        {"mclass", m.mclass},
        {"present", m.present},
        {"classno", m.classno},
        {"orbradii", m.orbradii},
        {"mass", real(m.mass)},
        {"density", real(m.density)},
        {"diameter", real(m.diameter)},
        {"gravity", real(m.gravity)},
        {"day", real(m.day)},
        {"heated", m.heated},
        {"tilt", real(m.tilt)},
        {"gases", gasesjson(m.gases, m.numgases)},
        {"pressclass", m.pressclass},
        {"numgases", m.numgases},
        {"pressure", real(m.pressure)},
        {"surftemp", m.surftemp},
        {"hydro", m.hydro},
        {"tectonic", m.tectonic},
        {"terrain", m.terrain},
        {"life", m.life},
    };
}

Json slotjson(const Planet& p) {
    return Json{
        {"orbdist", real(p.orbdist)},
        {"present", p.present},
        {"basetemp", p.basetemp},
        {"pclass", p.pclass},
        {"zone", p.zone},
        {"classno", p.classno},
        {"year", real(p.year)},
        {"mass", real(p.mass)},
        {"jtype", p.jtype},
        {"density", real(p.density)},
        {"diameter", real(p.diameter)},
        {"gravity", real(p.gravity)},
        {"moons", listjson(p.moons, p.nummoons, moonjson)},
        {"day", real(p.day)},
        {"nummoons", p.nummoons},
        {"ringed", p.ringed},
        {"tilt", real(p.tilt)},
        {"gases", gasesjson(p.gases, p.numgases)},
        {"pressclass", p.pressclass},
        {"numgases", p.numgases},
        {"pressure", real(p.pressure)},
        {"surftemp", p.surftemp},
        {"hydro", p.hydro},
        {"tectonic", p.tectonic},
        {"terrain", p.terrain},
        {"life", p.life},
    };
}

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
    return Json{
        {"desc", star.desc},
        {"colour", star.colour},
        {"startype", star.startype},
        {"age", star.age},
        {"limits", Json(std::vector<double>(star.limits.begin() + 1, star.limits.end()))},
        {"mass", star.mass},
        {"bright", star.bright},
        {"details", star.details},
        {"noplanets", star.noplanets},
        {"numorbits", pass.numorbits},
        {"planetmod", pass.planetmod},
        {"planetcount", pass.planetcount},
        {"oortcloud", oortcloudtext(pass.oortcloud)},
        {"planettext", planettext},
        {"slots", listjson(pass.planetlist, pass.numorbits, slotjson)},
    };
}

Json systemjson(std::uint64_t seed, const Session& s, const ResultsTexts& texts) {
    Json stars = Json::array();
    for (std::size_t k = 1; k <= std::min<std::size_t>(s.passes.size(), 4); ++k) {
        stars.push_back(starjson(s.sys.stars[k], s.passes[k - 1], s.readout.planettexts[k]));
    }
    Json boxes = Json::array();
    for (std::size_t n = 0; n < 4; ++n) boxes.push_back(box(texts.labels[n], texts.boxes[n]));
    Json out{{"seed", seed}};
    if (s.origin && s.origin->again > 0) out["continue"] = s.origin->again;
    out.update(Json{
        {"starname", s.readout.starname},
        {"coreregion", s.flags.coreregion},
        {"darkregion", s.flags.darkregion},
        {"nearnova", s.flags.nearnova},
        {"numstars", s.sys.numstars},
        {"numsystems", s.sys.numsystems},
        {"geometry", s.sys.geometry},
        {"separations", separations(s.sys)},
        {"nebula", s.sys.nebula},
        {"oortcloud", oortcloudtext(s.sys.oortcloud)},
        {"systemtype", s.sys.systemtype},
        {"systypebox", s.summary.systype},
        {"sysboxes", s.summary.sys},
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
