#include "region/t5world.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <utility>

namespace orrinth {

namespace {

constexpr std::string_view kEhexDigits = "0123456789ABCDEFGHJKLMNPQRSTUVWXYZ";

constexpr long double kEarthKm = 12742;  // the Earth's mean diameter
constexpr long double kSizeKm = 1600;    // one size step
constexpr int kLargestSize = 15;
constexpr int kWholeSurface = 10;  // hydrographics A

// Pressure bands in millibars, each with its breathable and tainted code.
struct PressureBand {
    long double below;
    int breathable;
    int tainted;
};
constexpr int kExotic = 10, kCorrosive = 11, kInsidious = 12, kVeryDense = 13;
constexpr long double kTrace = 100;
constexpr long double kDense = 2500;  // above the dense band
// clang-format off
//                  below      breathable  tainted
constexpr std::array<PressureBand, 5> kBands{{
    {430,         3,          2},          // very thin
    {710,         5,          4},          // thin
    {1500,        6,          7},          // standard
    {kDense,      8,          9},          // dense
    {1e30L,       kVeryDense, kExotic},    // very dense: breathable high up, or nothing known to breathe
}};
// clang-format on

// Orrinth's breathable oxygen, and what makes air unsafe or corrosive.
constexpr long double kLeastOxygen = 100, kMostOxygen = 500;  // millibars
constexpr long double kTaint = 1, kCorroding = 10;            // percent of the air
constexpr std::array<std::string_view, 4> kCorrosiveGases = {"Chlorine", "Fluorine", "Flourine",
                                                             "Sulfur Dioxide"};
constexpr std::array<std::string_view, 2> kPoisons = {"Ammonia", "Carbon Monoxide"};
constexpr std::array<std::string_view, 2> kFluids = {"Ammonia", "Methane"};

template <std::size_t N>
long double shareof(const BodyFields& b, const std::array<std::string_view, N>& gases) {
    long double sum = 0;
    const int n = lastslot(b.numgases, b.gases);
    for (int g = 1; g <= n; ++g) {
        const atmos& gas = b.gases[static_cast<std::size_t>(g)];
        if (std::find(gases.begin(), gases.end(), gas.gas) != gases.end()) sum += gas.percent;
    }
    return sum;
}

long double shareof(const BodyFields& b, std::string_view gas) {
    return shareof(b, std::array<std::string_view, 1>{gas});
}

// A set of digits 0..31 (X, unknown, the last) as bits.
constexpr std::uint32_t codes(std::initializer_list<int> list) {
    std::uint32_t bits = 0;
    for (const int c : list) bits |= 1u << c;
    return bits;
}
constexpr std::uint32_t between(int lo, int hi) {
    std::uint32_t bits = 0;
    for (int c = lo; c <= hi; ++c) bits |= 1u << c;
    return bits;
}
constexpr std::uint32_t kAny = between(0, kUnknownDigit);

// A remark earned by the physical digits alone.
struct PhysicalRemark {
    std::string_view code;
    std::uint32_t size, atmosphere, hydrographics;
};
// clang-format off
// The planetary codes; then, after Ba, Po, the one economic code that asks
// nothing of a population.
//     code  size               atmosphere                        hydrographics
constexpr std::array<PhysicalRemark, 9> kPlanetary{{
    {"As", codes({0}),        kAny,                             kAny},
    {"De", kAny,              between(2, 9),                    codes({0})},
    {"Fl", kAny,              between(10, 12),                  between(1, 10)},
    {"Ga", between(6, 8),     codes({5, 6, 8}),                 between(5, 7)},
    {"He", between(3, 15),    codes({2, 4, 7, 9, 10, 11, 12}),  between(0, 2)},
    {"Ic", kAny,              between(0, 1),                    between(1, 10)},
    {"Oc", between(10, 15),   kAny,                             codes({10})},
    {"Va", kAny,              codes({0}),                       kAny},
    {"Wa", between(3, 9),     between(3, 9),                    codes({10})},
}};
constexpr PhysicalRemark kPoor{"Po", kAny, between(2, 5), between(0, 3)};
// clang-format on

bool earns(const PhysicalRemark& r, int size, int atmosphere, int hydrographics) {
    const auto has = [](std::uint32_t set, int digit) { return ((set >> digit) & 1u) != 0; };
    return has(r.size, size) && has(r.atmosphere, atmosphere) &&
           has(r.hydrographics, hydrographics);
}

// clang-format off
// The giant table's stars, whose subclass Orrinth does not roll: the middle of the class.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kStars{{
    {"D white dwarf", "D"},
    {"A subgiant",    "A5 IV"},
    {"F giant",       "F5 III"},
    {"A giant",       "A5 III"},
    {"B giant",       "B5 III"},
    {"O giant",       "O5 III"},
    {"B supergiant",  "B5 Ia"},  // 100,000 Suns: a bright supergiant
    {"M redgiant",    "M5 III"},
    {"Black Hole",    "BH"},
}};
// clang-format on
constexpr std::string_view kDwarf = " V dwarf";

void addword(std::string& line, std::string_view word) {
    if (word.empty()) return;
    if (!line.empty()) line += ' ';
    line += word;
}

}  // namespace

char ehex(int value) {
    return kEhexDigits[static_cast<std::size_t>(std::clamp(value, 0, 33))];
}

int t5size(long double diameter) {
    const long double steps = std::floor((diameter * kEarthKm + kSizeKm / 2) / kSizeKm);
    return static_cast<int>(std::clamp(steps, 0.0L, static_cast<long double>(kLargestSize)));
}

int t5atmosphere(const BodyFields& b) {
    if (b.numgases <= 0 || b.pressure <= 0) return 0;
    if (b.pressure < kTrace) return 1;
    if (shareof(b, kCorrosiveGases) >= kCorroding)
        return b.pressure < kDense ? kCorrosive : kInsidious;
    const long double oxygen = b.pressure * shareof(b, "Oxygen") / 100;
    if (shareof(b, "Nitrogen") <= 0 || oxygen <= 0) return kExotic;
    const bool tainted = oxygen < kLeastOxygen || oxygen > kMostOxygen ||
                         shareof(b, kCorrosiveGases) + shareof(b, kPoisons) >= kTaint;
    const auto band = std::find_if(kBands.begin(), kBands.end(),
                                   [&](const PressureBand& p) { return b.pressure < p.below; });
    return tainted ? band->tainted : band->breathable;
}

int t5hydrographics(const BodyFields& b) {
    constexpr std::string_view kWater = "% Water";
    const std::string_view hydro = b.hydro;
    if (hydro.ends_with(kWater)) {
        int percent = 0;
        std::from_chars(hydro.data(), hydro.data() + hydro.size() - kWater.size(), percent);
        return std::clamp((percent + 5) / 10, 0, kWholeSurface);
    }
    // "Any atmospheric ammonia or methane is surface liquid": how much, nobody says.
    if (hydro.starts_with("Any ") && shareof(b, kFluids) > 0) return kUnknownDigit;
    return 0;
}

std::string t5remarks(int size, int atmosphere, int hydrographics, bool satellite,
                      TravelZone zone) {
    std::string line;
    for (const PhysicalRemark& r : kPlanetary)
        if (earns(r, size, atmosphere, hydrographics)) addword(line, r.code);
    addword(line, "Ba");  // no population, government, law or technology
    if (earns(kPoor, size, atmosphere, hydrographics)) addword(line, kPoor.code);
    if (satellite) addword(line, "Sa");
    if (zone == TravelZone::red) addword(line, "Fo");
    if (zone == TravelZone::amber) addword(line, "Da");  // amber with a population of 6 or less
    return line;
}

std::string t5star(std::string_view type) {
    if (type.ends_with(kDwarf))
        return std::string(type.substr(0, type.size() - kDwarf.size())) + " V";
    for (const auto& [name, code] : kStars)
        if (type == name) return std::string(code);
    return {};
}

T5World t5world(const HexSummary& summary, const std::vector<StarPass>& passes, TravelZone zone) {
    const BodyFields* body = nullptr;
    bool moonworld = false, satellite = false;
    if (const std::optional<BestWorld>& best = summary.best; best && best->pass < passes.size()) {
        const PlanetList& planets = passes[best->pass].planetlist;
        const auto slot = static_cast<std::size_t>(best->slot);
        const auto moonslot = static_cast<std::size_t>(best->moonslot);
        if (slot < planets.size()) {
            const Planet& p = planets[slot];
            moonworld = best->moonslot > 0 && moonslot < p.moons.size();
            body = moonworld ? static_cast<const BodyFields*>(&p.moons[moonslot]) : &p;
            satellite = moonworld && p.classno == kClassJ;
        }
    }
    // Without a planet or moon the main world is a belt, if there is one.
    const bool belt = !body && summary.belts > 0;
    int size = kUnknownDigit, atmosphere = kUnknownDigit, hydrographics = kUnknownDigit;
    if (body) {
        size = t5size(body->diameter);
        atmosphere = t5atmosphere(*body);
        hydrographics = t5hydrographics(*body);
    } else if (belt) {
        size = atmosphere = hydrographics = 0;
    }
    T5World w;
    w.uwp = {'X', ehex(size), ehex(atmosphere), ehex(hydrographics), '0', '0', '0', '-', '0'};
    w.remarks = t5remarks(size, atmosphere, hydrographics, satellite, zone);
    w.pbg = {'0', ehex(summary.belts - (belt ? 1 : 0)), ehex(summary.gasgiants)};
    w.worlds = summary.planets + summary.belts + (moonworld ? 1 : 0);
    for (const HexStar& star : summary.stars) addword(w.stars, t5star(star.type));
    return w;
}

}  // namespace orrinth
