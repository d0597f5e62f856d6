#include "diagram/facts.h"

#include <string_view>

namespace orrinth {

namespace {

constexpr int kGasesShown = 3;

template <typename Body>
std::string atmosphere(const Body& b, const NumFormat& fmt) {
    const int n = lastslot(b.numgases, b.gases);
    if (n < 1 || b.gases[1].gas == "None") return "Atmosphere: None";
    std::string line = "Atmosphere: ";
    for (int g = 1; g <= n && g <= kGasesShown; ++g) {
        const atmos& gas = b.gases[static_cast<std::size_t>(g)];
        if (g > 1) line += ", ";
        line += fixed(gas.percent, 2, fmt) + "% " + gas.gas;
    }
    if (n > kGasesShown) line += ", ...";
    return line;
}

std::string temperature(int surftemp) {
    return "Surface Temp: " + integer(surftemp) + " degrees C";
}

}  // namespace

std::vector<std::string> planetfacts(const Planet& p, const NumFormat& fmt) {
    return {
        "Planetary Class: " + p.pclass + (p.ringed ? ", ringed" : ""),
        "Orbital Distance: " + general(p.orbdist, fmt) + " AU, year " +
            fixed(p.year * 365, 1, fmt) + " Earth days",
        "Mass: " + fixed(p.mass, 3, fmt) + ", diameter " + fixed(p.diameter, 2, fmt),
        temperature(p.surftemp),
        atmosphere(p, fmt),
        "Life: " + p.life,
    };
}

std::vector<const moon*> reportedmoons(const Planet& p) {
    std::vector<const moon*> out;
    const int n = lastslot(p.nummoons, p.moons);
    for (int j = 1; j <= n; ++j) {
        const moon& m = p.moons[static_cast<std::size_t>(j)];
        if (m.present) out.push_back(&m);
    }
    return out;
}

std::vector<std::string> moonfacts(const Planet& p, const NumFormat& fmt) {
    std::vector<std::string> out;
    int number = 0;
    for (const moon* m : reportedmoons(p)) {
        out.push_back("Moon Number: " + integer(++number) + ": class " + m->mclass + ", " +
                      general(static_cast<long double>(m->orbradii), fmt) +
                      " planetary radii, mass " + fixed(m->mass, 3, fmt) + ", " +
                      integer(m->surftemp) + " degrees C, life " + m->life);
    }
    return out;
}

std::vector<std::string> starfacts(const starrec& star, const NumFormat& fmt) {
    const long double years = static_cast<long double>(star.age) * 10000 / 1000000000;
    std::vector<std::string> out = {
        star.desc,
        "Colour: " + star.colour + ", brightness " + general(star.bright, fmt) + ", mass " +
            general(star.mass, fmt),
        "Age: " + general(years, fmt) + " billion years",
    };
    if (!star.noplanets) {
        const auto& l = star.limits;
        out.push_back("Zones (AU): hot " + general(l[1], fmt) + "-" + general(l[2], fmt) +
                      ", temperate " + general(l[2], fmt) + "-" + general(l[3], fmt) + ", cold " +
                      general(l[3], fmt) + "-" + general(l[4], fmt) + ", frigid " +
                      general(l[4], fmt) + "-" + general(l[5], fmt));
    }
    return out;
}

std::string letterof(int k) {
    constexpr std::string_view kLetters = "?ABCD";
    return std::string(1, kLetters[static_cast<std::size_t>(k >= 1 && k <= 4 ? k : 0)]);
}

std::string shorttype(const std::string& desc) {
    constexpr std::string_view kPhenomenon = "Stellar Phenomenon: ";
    constexpr std::string_view kType = "Type ";
    constexpr std::string_view kDwarf = " Main Sequence Dwarf";
    std::string_view d = desc;
    if (d.starts_with(kPhenomenon)) {
        d.remove_prefix(kPhenomenon.size());
        return std::string(d.substr(0, d.find('!')));
    }
    if (d.starts_with(kType)) d.remove_prefix(kType.size());
    d = d.substr(0, d.find(" Severe"));
    if (d.ends_with(kDwarf)) return std::string(d.substr(0, d.size() - kDwarf.size())) + " dwarf";
    return std::string(d);
}

}  // namespace orrinth
