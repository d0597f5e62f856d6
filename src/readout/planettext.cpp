#include "readout/planettext.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "planets/perstarloop.h"
#include "readout/terraintext.h"

namespace orrinth {

namespace {

// The gas list as the readout shows it, "78.00% Nitrogen  " a gas, each put
// together on the stack when its name is short.
void appendgases(const std::vector<atmos>& gases, int numgases, std::string& text,
                 const NumFormat& fmt) {
    constexpr std::size_t kShortName = 48;
    const int n = lastslot(numgases, gases);
    for (int g = 1; g <= n; ++g) {
        const atmos& gas = gases[static_cast<std::size_t>(g)];
        char digits[kFixedRoom];
        char* const number = digits + kFixedRoom;
        const char* const first = fixedbefore(number, gas.percent, 2, fmt);
        if (first == nullptr || gas.gas.size() > kShortName) {
            appendfixed(text, gas.percent, 2, fmt);
            text.append("% ").append(gas.gas).append("  ");
            continue;
        }
        const auto size = static_cast<std::size_t>(number - first);
        char buf[kFixedRoom + kShortName + 4];
        std::memcpy(buf, first, size);
        char* p = buf + size;
        *p++ = '%';
        *p++ = ' ';
        std::memcpy(p, gas.gas.data(), gas.gas.size());
        p += gas.gas.size();
        *p++ = ' ';
        *p++ = ' ';
        text.append(buf, static_cast<std::size_t>(p - buf));
    }
}

bool firstgasnone(const std::vector<atmos>& gases) {
    return gases.size() > 1 && gases[1].gas == "None";
}

// Lines are put together on the stack and appended whole: the labels are
// literals of known length, and one append costs less than four.
constexpr std::size_t kShortValue = 192;

template <std::size_t N>
void line(std::string& text, const char (&label)[N], std::string_view value) {
    if (value.size() > kShortValue) {
        text.append(label, N - 1).append(value).append(kCrlf);
        return;
    }
    char buf[N + kShortValue + 2];
    std::memcpy(buf, label, N - 1);
    std::memcpy(buf + N - 1, value.data(), value.size());
    char* p = buf + N - 1 + value.size();
    *p++ = '\r';
    *p++ = '\n';
    text.append(buf, static_cast<std::size_t>(p - buf));
}

// A line whose value is a fixed-point number.
template <std::size_t N, std::size_t U>
void numberline(std::string& text, const char (&label)[N], long double value, int decimals,
                const char (&unit)[U], const NumFormat& fmt) {
    // The number ends at `number`; a fixed 24 bytes are copied from its start.
    char digits[kFixedRoom + 24];
    char* const number = digits + kFixedRoom;
    const char* const first = fixedbefore(number, value, decimals, fmt);
    const auto size = first ? static_cast<std::size_t>(number - first) : 0;
    if (first == nullptr || size > 24) {
        text.append(label, N - 1);
        appendfixed(text, value, decimals, fmt);
        text.append(unit, U - 1).append(kCrlf);
        return;
    }
    char buf[N + 24 + U + 2];
    std::memcpy(buf, label, N - 1);
    char* p = buf + N - 1;
    std::memcpy(p, first, 24);
    p += size;
    std::memcpy(p, unit, U - 1);
    p += U - 1;
    *p++ = '\r';
    *p++ = '\n';
    text.append(buf, static_cast<std::size_t>(p - buf));
}

// Planets and moons share these lines and their field names.
template <typename Body>
void physicallines(std::string& text, const Body& b, const NumFormat& fmt) {
    numberline(text, "Mass: ", b.mass, 3, "", fmt);
    numberline(text, "Diameter: ", b.diameter, 2, "", fmt);
    numberline(text, "Gravity: ", b.gravity, 2, "G", fmt);
    numberline(text, "Density: ", b.density, 2, "", fmt);
}

// The atmosphere line: "None", or the gas list after whatever `pending` holds
// (the system-type window's single space before the first list), which is
// used up.
void atmosphereline(std::string& text, bool none, const std::vector<atmos>& gases, int numgases,
                    std::string& pending, const NumFormat& fmt) {
    text.append("Atmosphere: ");
    if (none) {
        text.append("None");
    } else {
        text.append(pending);
        appendgases(gases, numgases, text, fmt);
    }
    text.append(kCrlf);
    pending.clear();
}

template <typename Body>
void environmentlines(std::string& text, const Body& b, const NumFormat& fmt) {
    numberline(text, "Atmospheric Pressure (sea level): ", b.pressure, 1, " millibars", fmt);
    text.append("Surface Temp: ");
    appendinteger(text, b.surftemp);
    text.append(" degrees C").append(kCrlf);
    line(text, "Hydrosphere: ", b.hydro);
    line(text, "Tectonic Activity: ", b.tectonic);
    constexpr BodyKind kind = std::is_same_v<Body, moon> ? BodyKind::moon : BodyKind::planet;
    text.append("Terrain: ");
    appendterrain(text, b.terrain, kind, fmt);
    text.append(kCrlf);
    line(text, "Life: ", b.life);
    text += kCrlf;
}

// "<star><letter> <number>", the name every line of a planet and its moons uses.
void appendplanetname(std::string& text, const ReadoutState& state, const std::string& starletter,
                      int planetno) {
    text.append(state.starname).append(starletter).append(" ");
    appendinteger(text, planetno);
}

void planetblock(const Planet& p, const std::string& starletter, int planetno, ReadoutState& state,
                 const NumFormat& fmt) {
    std::string& text = state.planettext;
    text.append("Planet Name: ");
    appendplanetname(text, state, starletter, planetno);
    text.append(kCrlf);
    line(text, "Planetary Class: ", p.pclass);
    line(text, "Ringed? ", p.ringed ? "Yes" : "No");
    // The space before the colon, like the two after each gas, is kept on purpose:
    // saved readouts and the programs that read them rely on it.
    text.append("Orbital Distance : ");
    appendgeneral(text, p.orbdist, fmt);
    text.append(" AU").append(kCrlf);
    numberline(text, "Year (in Earth days): ", p.year * 365, 1, "", fmt);
    numberline(text, "Day (in Earth days): ", p.day, 1, "", fmt);
    physicallines(text, p, fmt);
    numberline(text, "Planetary Tilt: ", p.tilt, 1, " degrees", fmt);
    atmosphereline(text, firstgasnone(p.gases), p.gases, p.numgases, state.atmosline, fmt);
    environmentlines(text, p, fmt);
}

void moonblock(const moon& m, const std::string& starletter, int planetno, int moonno,
               ReadoutState& state, const NumFormat& fmt) {
    std::string& text = state.planettext;
    appendplanetname(text, state, starletter, planetno);
    text.append(" Moon Number: ");
    appendinteger(text, moonno);
    text.append(kCrlf);
    line(text, "Moon Class: ", m.mclass);
    text.append("Orbital Distance from Planet: ");
    appendgeneral(text, static_cast<long double>(m.orbradii), fmt);
    text.append(" Planetary radii").append(kCrlf);
    line(text, "Day (in Earth days): N/A (moons are tidally locked)", "");
    physicallines(text, m, fmt);
    numberline(text, "Axial Tilt: ", m.tilt, 1, " degrees", fmt);
    atmosphereline(text, m.numgases <= 0 || firstgasnone(m.gases), m.gases, m.numgases,
                   state.matmosline, fmt);
    environmentlines(text, m, fmt);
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
            planetblock(p, starletter, cur.planetno, state, fmt);
            int moonno = 0;
            const int moons = lastslot(p.nummoons, p.moons);
            for (int j = 1; j <= moons; ++j) {
                const moon& m = p.moons[static_cast<std::size_t>(j)];
                if (!m.present) continue;
                ++moonno;
                moonblock(m, starletter, cur.planetno, moonno, state, fmt);
            }
            ++cur.planetno;
        } else if (p.classno == kClassBelt) {
            if (text == "None") text.clear();
            text.append(p.pclass).append(" in orbit of ");
            appendgeneral(text, p.orbdist, fmt);
            text.append(" AU").append(kCrlf).append(kCrlf);
        }
    }
}

void buildreadouts(const StarSystem& sys, const std::vector<StarPass>& passes, ReadoutState& state,
                   std::array<std::string, 5>& texts, const NumFormat& fmt) {
    const int stars = std::min(sys.numstars, static_cast<int>(passes.size()));
    for (int k = 1; k < static_cast<int>(texts.size()); ++k) {
        std::string& text = texts[static_cast<std::size_t>(k)];
        if (k > stars) {
            text.clear();
            continue;
        }
        const StarPass& pass = passes[static_cast<std::size_t>(k) - 1];
        CurrentStar cur;
        cur.planetno = 1;
        cur.numorbits = pass.numorbits;
        cur.planetcount = pass.planetcount;
        buildplanettext(cur, pass.planetlist, state, starletter(k, sys.numsystems), fmt);
        // The text moves to its place; the working text keeps the storage it had.
        text.swap(state.planettext);
        state.planettext.clear();
    }
}

}  // namespace orrinth
