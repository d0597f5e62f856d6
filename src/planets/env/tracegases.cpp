#include <array>
#include <cstddef>
#include <span>

#include "planets/env/gasdraw.h"

namespace orrinth {

namespace {

// Trace gas by r2 = 2d6, from r2 = 2.
constexpr std::array<const char*, 11> kTraceGases{
    "Nitrous Oxide",  "Nitrous Oxide",  "Chlorine", "Flourine", "Ammonia", "Water Vapour",
    "Carbon Dioxide", "Sulfur Dioxide", "Methane",  "Argon",    "Neon"};

constexpr std::array<const char*, 11> kMoonMTraceGases{
    "Nitrous Oxide",  "Nitrous Oxide",  "Chlorine", "Fluorine", "Ammonia", "Water Vapour",
    "Carbon Dioxide", "Sulfur Dioxide", "Methane",  "Argon",    "Neon"};

enum class When { always, zone1, zoneabove2, curtype6 };

struct Division {
    int r2;
    When when;
};

// Each rule that holds divides the d6 share by 100 once more.
constexpr std::array<Division, 4> kStandardDivisions{
    {{6, When::zone1}, {7, When::zoneabove2}, {7, When::curtype6}, {10, When::zone1}}};

constexpr std::array<Division, 7> kLDivisions{{{4, When::always},
                                               {5, When::always},
                                               {9, When::always},
                                               {10, When::always},
                                               {6, When::zone1},
                                               {7, When::zoneabove2},
                                               {7, When::curtype6}}};

constexpr std::array<Division, 7> kMDivisions{{{4, When::always},
                                               {5, When::always},
                                               {6, When::always},
                                               {9, When::always},
                                               {10, When::always},
                                               {7, When::zoneabove2},
                                               {7, When::curtype6}}};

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
        case When::curtype6:
            return curtype == 6;
    }
    return false;
}

}  // namespace

void tracegases(Dice& dice, GasDraw& draw, TraceDivisions divisions, bool fluorine, int zone,
                int curtype) {
    const auto& names = fluorine ? kMoonMTraceGases : kTraceGases;
    while (draw.total < 100) {
        ++draw.numgases;
        atmos& gas = draw.slot(draw.numgases);
        const int r2 = dice.roll(2, 6);
        gas.gas = names[static_cast<std::size_t>(r2 - 2)];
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
