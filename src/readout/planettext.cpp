#include "readout/planettext.h"

#include <cstddef>

namespace orrinth {

namespace {

// The gas list as the readout shows it: appended to what `line` already holds,
// so the single space left by the system-type window leads the first list.
void appendgases(const std::vector<atmos>& gases, int numgases, std::string& line,
                 const NumFormat& fmt) {
    const int n = lastslot(numgases, gases);
    for (int g = 1; g <= n; ++g) {
        const atmos& gas = gases[static_cast<std::size_t>(g)];
        appendfixed(line, gas.percent, 2, fmt);
        line.append("% ").append(gas.gas).append("  ");
    }
}

bool firstgasnone(const std::vector<atmos>& gases) {
    return gases.size() > 1 && gases[1].gas == "None";
}

void line(std::string& text, std::string_view label, std::string_view value) {
    text.append(label).append(value).append(kCrlf);
}

// A line whose value is a fixed-point number, written in place.
void numberline(std::string& text, std::string_view label, long double value, int decimals,
                std::string_view unit, const NumFormat& fmt) {
    text.append(label);
    appendfixed(text, value, decimals, fmt);
    text.append(unit).append(kCrlf);
}

// Planets and moons share these lines and their field names.
template <typename Body>
void physicallines(std::string& text, const Body& b, const NumFormat& fmt) {
    numberline(text, "Mass: ", b.mass, 3, "", fmt);
    numberline(text, "Diameter: ", b.diameter, 2, "", fmt);
    numberline(text, "Gravity: ", b.gravity, 2, "G", fmt);
    numberline(text, "Density: ", b.density, 2, "", fmt);
}

template <typename Body>
void environmentlines(std::string& text, const Body& b, const std::string& atmosphere,
                      const NumFormat& fmt) {
    line(text, "Atmosphere: ", atmosphere);
    numberline(text, "Atmospheric Pressure (sea level): ", b.pressure, 1, " millibars", fmt);
    line(text, "Surface Temp: ", integer(b.surftemp) + " degrees C");
    line(text, "Hydrosphere: ", b.hydro);
    line(text, "Tectonic Activity: ", b.tectonic);
    line(text, "Terrain: ", b.terrain);
    line(text, "Life: ", b.life);
    text += kCrlf;
}

void planetblock(const Planet& p, const std::string& name, ReadoutState& state,
                 const NumFormat& fmt) {
    if (firstgasnone(p.gases)) {
        state.atmosline = "None";
    } else {
        appendgases(p.gases, p.numgases, state.atmosline, fmt);
    }
    std::string& text = state.planettext;
    line(text, "Planet Name: ", name);
    line(text, "Planetary Class: ", p.pclass);
    line(text, "Ringed? ", p.ringed ? "Yes" : "No");
    // The space before the colon, like the two after each gas, is kept on purpose:
    // saved readouts and the programs that read them rely on it.
    line(text, "Orbital Distance : ", general(p.orbdist, fmt) + " AU");
    numberline(text, "Year (in Earth days): ", p.year * 365, 1, "", fmt);
    numberline(text, "Day (in Earth days): ", p.day, 1, "", fmt);
    physicallines(text, p, fmt);
    numberline(text, "Planetary Tilt: ", p.tilt, 1, " degrees", fmt);
    environmentlines(text, p, state.atmosline, fmt);
    state.atmosline.clear();
}

void moonblock(const moon& m, const std::string& name, ReadoutState& state, const NumFormat& fmt) {
    if (m.numgases <= 0 || firstgasnone(m.gases)) {
        state.matmosline = "None";
    } else {
        appendgases(m.gases, m.numgases, state.matmosline, fmt);
    }
    std::string& text = state.planettext;
    text += name + kCrlf;
    line(text, "Moon Class: ", m.mclass);
    line(text, "Orbital Distance from Planet: ",
         general(static_cast<long double>(m.orbradii), fmt) + " Planetary radii");
    line(text, "Day (in Earth days): N/A (moons are tidally locked)", "");
    physicallines(text, m, fmt);
    numberline(text, "Axial Tilt: ", m.tilt, 1, " degrees", fmt);
    environmentlines(text, m, state.matmosline, fmt);
    state.matmosline.clear();
}

}  // namespace

void buildplanettext(CurrentStar& cur, const PlanetList& planets, ReadoutState& state,
                     const std::string& starletter, const NumFormat& fmt) {
    std::string& text = state.planettext;
    text = (cur.planetcount < 1 || cur.numorbits < 1) ? "None" : "";
    const int slots = lastslot(cur.numorbits, planets);
    for (int i = 1; i <= slots; ++i) {
        const Planet& p = planets[static_cast<std::size_t>(i)];
        if (p.present) {
            const std::string name = state.starname + starletter + " " + integer(cur.planetno);
            planetblock(p, name, state, fmt);
            int moonno = 0;
            const int moons = lastslot(p.nummoons, p.moons);
            for (int j = 1; j <= moons; ++j) {
                const moon& m = p.moons[static_cast<std::size_t>(j)];
                if (!m.present) continue;
                ++moonno;
                moonblock(m, name + " Moon Number: " + integer(moonno), state, fmt);
            }
            ++cur.planetno;
        } else if (p.classno == kClassBelt) {
            if (text == "None") text.clear();
            text += p.pclass + " in orbit of " + general(p.orbdist, fmt) + " AU" + kCrlf + kCrlf;
        }
    }
}

}  // namespace orrinth
