#include <array>
#include <cstddef>
#include <span>

#include "planets/env/gasdraw.h"
#include "stars/starsystem.h"

namespace orrinth {

namespace {

// A trace gas by r2 = 2d6, as most tables spell it and as the moons' M table does.
struct TraceGas {
    const char* name;
    const char* fluorinename;
};

// "Flourine" is misspelt on purpose: saved readouts and the programs that read
// them rely on the texts as they have always been written.
// clang-format off
constexpr std::array<TraceGas, 11> kTraceGases{{
    //  r2    name               moons' M table
    /*  2 */ {"Nitrous Oxide",  "Nitrous Oxide"},
    /*  3 */ {"Nitrous Oxide",  "Nitrous Oxide"},
    /*  4 */ {"Chlorine",       "Chlorine"},
    /*  5 */ {"Flourine",       "Fluorine"},
    /*  6 */ {"Ammonia",        "Ammonia"},
    /*  7 */ {"Water Vapour",   "Water Vapour"},
    /*  8 */ {"Carbon Dioxide", "Carbon Dioxide"},
    /*  9 */ {"Sulfur Dioxide", "Sulfur Dioxide"},
    /* 10 */ {"Methane",        "Methane"},
    /* 11 */ {"Argon",          "Argon"},
    /* 12 */ {"Neon",           "Neon"},
}};
// clang-format on

enum class When { always, zone1, zoneabove2, typeB };

struct Division {
    int r2;
    When when;
};

// Each rule that holds divides the d6 share by 100 once more.
// clang-format off
constexpr std::array<Division, 4> kStandardDivisions{{
    // r2  when
    {6,    When::zone1},
    {7,    When::zoneabove2},
    {7,    When::typeB},
    {10,   When::zone1},
}};

constexpr std::array<Division, 7> kLDivisions{{
    // r2  when
    {4,    When::always},
    {5,    When::always},
    {9,    When::always},
    {10,   When::always},
    {6,    When::zone1},
    {7,    When::zoneabove2},
    {7,    When::typeB},
}};

constexpr std::array<Division, 7> kMDivisions{{
    // r2  when
    {4,    When::always},
    {5,    When::always},
    {6,    When::always},
    {9,    When::always},
    {10,   When::always},
    {7,    When::zoneabove2},
    {7,    When::typeB},
}};
// clang-format on

std::span<const Division> divisionsof(TraceDivisions divisions) {
    switch (divisions) {
        case TraceDivisions::l:
            return kLDivisions;
        case TraceDivisions::m:
            return kMDivisions;
        case TraceDivisions::standard:
            break;
    }
    return kStandardDivisions;
}

bool holds(When when, int zone, int curtype) {
    switch (when) {
        case When::always:
            return true;
        case When::zone1:
            return zone == 1;
        case When::zoneabove2:
            return zone > 2;
        case When::typeB:
            return curtype == kStarB;
    }
    return false;
}

}  // namespace

void tracegases(Dice& dice, GasDraw& draw, TraceDivisions divisions, bool fluorine, int zone,
                int curtype) {
    while (draw.total < 100) {
        ++draw.numgases;
        atmos& gas = draw.slot(draw.numgases);
        const int r2 = dice.roll(2, 6);
        const TraceGas& row = kTraceGases[static_cast<std::size_t>(r2 - 2)];
        gas.gas = fluorine ? row.fluorinename : row.name;
        long double share = dice.d(6);
        for (const Division& rule : divisionsof(divisions)) {
            if (rule.r2 == r2 && holds(rule.when, zone, curtype)) share /= 100;
        }
        if (share + draw.total > 100) share = 100 - draw.total;
        gas.percent = share;
        draw.total += share;
    }
}

}  // namespace orrinth
