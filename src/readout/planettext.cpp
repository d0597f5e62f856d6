#include "readout/planettext.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "planets/perstarloop.h"
#include "readout/bodyfacts.h"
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

// Lines are put together on the stack and appended whole: the labels and
// units are the fact list's constants, of lengths known while the program
// compiles, and one append costs less than four.
constexpr std::size_t kShortValue = 192;

template <std::size_t L, std::size_t U>
void line(std::string& text, const char* label, std::string_view value, const char* unit) {
    if (value.size() > kShortValue) {
        text.append(label, L).append(value).append(unit, U).append(kCrlf);
        return;
    }
    char buf[L + kShortValue + U + 2];
    std::memcpy(buf, label, L);
    char* p = buf + L;
    // An empty value may be a view of nothing, whose null pointer memcpy may not take.
    if (!value.empty()) std::memcpy(p, value.data(), value.size());
    p += value.size();
    std::memcpy(p, unit, U);
    p += U;
    *p++ = '\r';
    *p++ = '\n';
    text.append(buf, static_cast<std::size_t>(p - buf));
}

// A line whose value is a fixed-point number.
template <std::size_t L, std::size_t U>
void numberline(std::string& text, const char* label, long double value, int decimals,
                const char* unit, const NumFormat& fmt) {
    // The number ends at `number`; a fixed 24 bytes are copied from its start.
    char digits[kFixedRoom + 24];
    char* const number = digits + kFixedRoom;
    const char* const first = fixedbefore(number, value, decimals, fmt);
    const auto size = first ? static_cast<std::size_t>(number - first) : 0;
    if (first == nullptr || size > 24) {
        text.append(label, L);
        appendfixed(text, value, decimals, fmt);
        text.append(unit, U).append(kCrlf);
        return;
    }
    char buf[L + 24 + U + 2];
    std::memcpy(buf, label, L);
    char* p = buf + L;
    std::memcpy(p, first, 24);
    p += size;
    std::memcpy(p, unit, U);
    p += U;
    *p++ = '\r';
    *p++ = '\n';
    text.append(buf, static_cast<std::size_t>(p - buf));
}

// Writes a body's fact list as the readout's lines, each row read while the
// program compiles. The atmosphere line has whatever `pending` holds (the
// system-type window's single space before the first list) before its gases,
// and uses it up.
struct ReadoutLines {
    std::string& text;
    std::string& pending;
    const NumFormat& fmt;

    template <typename At>
    void operator()(At, std::string_view value) const {
        constexpr const FactRow& row = At::row;
        line<row.label.size(), row.unit.size()>(text, row.label.data(), value, row.unit.data());
    }
    template <typename At>
    void operator()(At, long double value) const {
        constexpr const FactRow& row = At::row;
        if constexpr (row.kind == FactKind::fixed) {
            numberline<row.label.size(), row.unit.size()>(text, row.label.data(), value,
                                                          row.decimals, row.unit.data(), fmt);
        } else {
            text.append(row.label);
            appendgeneral(text, value, fmt);
            text.append(row.unit).append(kCrlf);
        }
    }
    template <typename At>
    void operator()(At, int value) const {
        text.append(At::row.label);
        appendinteger(text, value);
        text.append(At::row.unit).append(kCrlf);
    }
    template <typename At>
    void operator()(At, const GasesValue& value) const {
        text.append(At::row.label);
        if (value.none) {
            text.append("None");
        } else {
            text.append(pending);
            appendgases(value.gases, value.numgases, text, fmt);
        }
        text.append(kCrlf);
        pending.clear();
    }
    template <typename At>
    void operator()(At, const TerrainValue& value) const {
        text.append(At::row.label);
        appendterrain(text, value.terrain, value.kind, fmt);
        text.append(kCrlf);
    }
};

// A belt's facts run together on one line.
struct BeltLine {
    std::string& text;
    const NumFormat& fmt;

    void operator()(const FactRow& row, std::string_view value) const {
        text.append(row.label).append(value).append(row.unit);
    }
    void operator()(const FactRow& row, long double value) const {
        text.append(row.label);
        appendgeneral(text, value, fmt);
        text.append(row.unit);
    }
};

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
    visitfacts<kPlanetFacts>(p, ReadoutLines{text, state.atmosline, fmt});
    text += kCrlf;
}

void moonblock(const moon& m, const std::string& starletter, int planetno, int moonno,
               ReadoutState& state, const NumFormat& fmt) {
    std::string& text = state.planettext;
    appendplanetname(text, state, starletter, planetno);
    text.append(" Moon Number: ");
    appendinteger(text, moonno);
    text.append(kCrlf);
    visitfacts<kMoonFacts>(m, ReadoutLines{text, state.matmosline, fmt});
    text += kCrlf;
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
            visitfacts<kBeltFacts>(p, BeltLine{text, fmt});
            text.append(kCrlf).append(kCrlf);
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
