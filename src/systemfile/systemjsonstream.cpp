#include <algorithm>
#include <array>

#include "stars/geometry.h"
#include "systemfile/jsonout.h"
#include "systemfile/systemjson.h"

// The document of systemjson.cpp, member for member in the same order.
namespace orrinth {

namespace {

double real(long double v) {
    return static_cast<double>(v);
}

template <std::size_t N>
void field(JsonOut& j, const char (&key)[N], std::string_view text) {
    j.member(key, text);
}

template <std::size_t N>
void field(JsonOut& j, const char (&key)[N], long double value) {
    j.member(key, real(value));
}

template <std::size_t N>
void intfield(JsonOut& j, const char (&key)[N], std::int64_t value) {
    j.member(key, value);
}

template <std::size_t N>
void boolfield(JsonOut& j, const char (&key)[N], bool value) {
    j.member(key, value);
}

// The used entries 1..count of a 1-based list, never past its end.
template <std::size_t N, typename T, typename F>
void list(JsonOut& j, const char (&key)[N], const std::vector<T>& items, int count, F&& entry) {
    j.beginarray(key);
    const int n = lastslot(count, items);
    for (int i = 1; i <= n; ++i) entry(j, items[static_cast<std::size_t>(i)]);
    j.endarray();
}

void gases(JsonOut& j, const std::vector<atmos>& items, int numgases) {
    list(j, "gases", items, numgases, [](JsonOut& o, const atmos& g) {
        o.pairobject("gas", g.gas, "percent", real(g.percent));
    });
}

void moonjson(JsonOut& j, const moon& m) {
    j.beginobject();
    field(j, "mclass", m.mclass);
    boolfield(j, "present", m.present);
    intfield(j, "classno", m.classno);
    intfield(j, "orbradii", m.orbradii);
    field(j, "mass", m.mass);
    field(j, "density", m.density);
    field(j, "diameter", m.diameter);
    field(j, "gravity", m.gravity);
    field(j, "day", m.day);
    boolfield(j, "heated", m.heated);
    field(j, "tilt", m.tilt);
    gases(j, m.gases, m.numgases);
    intfield(j, "pressclass", m.pressclass);
    intfield(j, "numgases", m.numgases);
    field(j, "pressure", m.pressure);
    intfield(j, "surftemp", m.surftemp);
    field(j, "hydro", m.hydro);
    field(j, "tectonic", m.tectonic);
    field(j, "terrain", m.terrain);
    field(j, "life", m.life);
    j.endobject();
}

void slotjson(JsonOut& j, const Planet& p) {
    j.beginobject();
    field(j, "orbdist", p.orbdist);
    boolfield(j, "present", p.present);
    intfield(j, "basetemp", p.basetemp);
    field(j, "pclass", p.pclass);
    intfield(j, "zone", p.zone);
    intfield(j, "classno", p.classno);
    field(j, "year", p.year);
    field(j, "mass", p.mass);
    intfield(j, "jtype", p.jtype);
    field(j, "density", p.density);
    field(j, "diameter", p.diameter);
    field(j, "gravity", p.gravity);
    list(j, "moons", p.moons, p.nummoons, moonjson);
    field(j, "day", p.day);
    intfield(j, "nummoons", p.nummoons);
    boolfield(j, "ringed", p.ringed);
    field(j, "tilt", p.tilt);
    gases(j, p.gases, p.numgases);
    intfield(j, "pressclass", p.pressclass);
    intfield(j, "numgases", p.numgases);
    field(j, "pressure", p.pressure);
    intfield(j, "surftemp", p.surftemp);
    field(j, "hydro", p.hydro);
    field(j, "tectonic", p.tectonic);
    field(j, "terrain", p.terrain);
    field(j, "life", p.life);
    j.endobject();
}

// Where a star's readout went in the line: the results window's boxes repeat it.
struct Written {
    const std::string* text = nullptr;
    std::size_t from = 0;
    std::size_t size = 0;
};

void starjson(JsonOut& j, const starrec& star, const StarPass& pass, const std::string& planettext,
              Written& readout) {
    j.beginobject();
    field(j, "desc", star.desc);
    field(j, "colour", star.colour);
    intfield(j, "startype", star.startype);
    intfield(j, "age", star.age);
    j.key("limits");
    j.beginarray();
    for (std::size_t n = 1; n < star.limits.size(); ++n) j.number(star.limits[n]);
    j.endarray();
    j.key("mass");
    j.number(star.mass);
    j.key("bright");
    j.number(star.bright);
    field(j, "details", star.details);
    boolfield(j, "noplanets", star.noplanets);
    intfield(j, "numorbits", pass.numorbits);
    intfield(j, "planetmod", pass.planetmod);
    intfield(j, "planetcount", pass.planetcount);
    field(j, "oortcloud", oortcloudtext(pass.oortcloud));
    j.key("planettext");
    readout.text = &planettext;
    readout.from = j.written();
    j.string(planettext);
    readout.size = j.written() - readout.from;
    list(j, "slots", pass.planetlist, pass.numorbits, slotjson);
    j.endobject();
}

void box(JsonOut& j, const std::string& label, const std::string& text,
         const std::array<Written, 4>& readouts = {}) {
    j.beginobject();
    field(j, "label", label);
    j.key("text");
    const auto same = std::find_if(readouts.begin(), readouts.end(), [&](const Written& w) {
        return w.text != nullptr && (w.text == &text || *w.text == text);
    });
    if (same != readouts.end()) {
        j.repeat(same->from, same->size);
    } else {
        j.string(text);
    }
    j.endobject();
}

}  // namespace

void appendsystemjson(std::string& out, std::uint64_t seed, const Session& s,
                      const ResultsTexts& texts, JsonNumberCache* numbers) {
    StarTexts startexts{};
    for (std::size_t k = 0; k < startexts.size(); ++k) startexts[k] = &s.readout.planettexts[k];
    appendsystemjson(out, seed, s, texts, startexts, numbers);
}

void appendsystemjson(std::string& out, std::uint64_t seed, const Session& s,
                      const ResultsTexts& texts, const StarTexts& startexts,
                      JsonNumberCache* numbers) {
    JsonOut j(out, numbers);
    j.beginobject();
    j.key("seed");
    j.unsignedinteger(seed);
    if (s.origin && s.origin->again > 0) {
        j.key("continue");
        j.unsignedinteger(s.origin->again);
    }
    field(j, "starname", s.readout.starname);
    boolfield(j, "coreregion", s.flags.coreregion);
    boolfield(j, "darkregion", s.flags.darkregion);
    boolfield(j, "nearnova", s.flags.nearnova);
    intfield(j, "numstars", s.sys.numstars);
    intfield(j, "numsystems", s.sys.numsystems);
    intfield(j, "geometry", s.sys.geometry);
    j.key("separations");
    j.beginobject();
    for (const PairInfo& pair : kStarPairs) {
        if (!pairexists(pair, s.sys.numstars)) continue;
        j.key(pair.key);
        j.integer(s.sys.separation(pair.pair));
    }
    j.endobject();
    boolfield(j, "nebula", s.sys.nebula);
    field(j, "oortcloud", oortcloudtext(s.sys.oortcloud));
    field(j, "systemtype", s.sys.systemtype);
    field(j, "systypebox", s.summary.systype);
    j.key("sysboxes");
    j.beginarray();
    for (const std::string& text : s.summary.sys) j.string(text);
    j.endarray();
    j.key("stars");
    j.beginarray();
    std::array<Written, 4> readouts{};
    for (std::size_t k = 1; k <= std::min<std::size_t>(s.passes.size(), 4); ++k) {
        starjson(j, s.sys.stars[k], s.passes[k - 1], *startexts[k], readouts[k - 1]);
    }
    j.endarray();
    j.key("stellar");
    box(j, texts.label1, texts.systemdetails);
    j.key("boxes");
    j.beginarray();
    for (std::size_t n = 0; n < 4; ++n) box(j, texts.labels[n], texts.boxes[n], readouts);
    j.endarray();
    j.endobject();
}

}  // namespace orrinth
