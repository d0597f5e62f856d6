#include <array>
#include <climits>
#include <cstddef>

#include "planets/env/gasdraw.h"

namespace orrinth {

namespace {

struct MajorGas {
    int code;
    const char* gas;
};

struct RollRow {
    int highroll;  // highest 2d6 + atmosmod of the row
    MajorGas gas;
};

// clang-format off
constexpr std::array<RollRow, 2> kZone4{{
    // highroll  code  gas
    {9,          {2,   "Hydrogen"}},
    {INT_MAX,    {10,  "Helium"}},
}};

constexpr std::array<RollRow, 5> kGTable{{
    // highroll  code  gas
    {4,          {2,   "Carbon Dioxide"}},
    {5,          {5,   "Argon"}},
    {7,          {6,   "Nitrogen"}},
    {9,          {8,   "Methane"}},
    {INT_MAX,    {10,  "Ammonia"}},
}};
// clang-format on

struct CodeRow {
    const char* hkzone1;
    const char* hkzone23;
    const char* y;
};

// By code 0..12 (the roll held to 2..12; 0, 1 and 3 never occur).
// clang-format off
constexpr std::array<CodeRow, 13> kCodeTable{{
    //        H and K in zone 1   H and K in zones 2, 3   Y
    /*  0 */ {nullptr,            nullptr,                nullptr},
    /*  1 */ {nullptr,            nullptr,                nullptr},
    /*  2 */ {"Nitrogen",         "Nitrogen",             "Carbon Dioxide"},
    /*  3 */ {nullptr,            nullptr,                nullptr},
    /*  4 */ {"Carbon Dioxide",   "Carbon Dioxide",       "Carbon Dioxide"},
    /*  5 */ {"Carbon Dioxide",   "Argon",                "Carbon Monoxide"},
    /*  6 */ {"Carbon Dioxide",   "Argon",                "Nitrogen"},
    /*  7 */ {"Carbon Dioxide",   "Argon",                "Nitrogen"},
    /*  8 */ {"Sulfur Dioxide",   "Sulfur Dioxide",       "Oxygen"},
    /*  9 */ {"Sulfur Dioxide",   "Fluorine",             "Sulfur Dioxide"},
    /* 10 */ {"Argon",            "Chlorine",             "Fluorine"},
    /* 11 */ {"Fluorine",         "Methane",              "Fluorine"},
    /* 12 */ {"Chlorine",         "Ammonia",              "Chlorine"},
}};
// clang-format on

struct ShareRow {
    int dice;
    int add;
    int times;
};

// Share of the draw at positions 1..4; later positions repeat the last share.
// clang-format off
constexpr std::array<ShareRow, 4> kShares{{
    //        dice  add  times
    /* 1 */  {1,     0,  10},
    /* 2 */  {2,    10,   1},
    /* 3 */  {2,     0,   1},
    /* 4 */  {1,     0,   1},
}};
// clang-format on

// A code no roll produces, so the first draw never merges.
constexpr int kNoCode = 500;

template <std::size_t N>
MajorGas byroll(const std::array<RollRow, N>& rows, int r) {
    for (const RollRow& row : rows) {
        if (r <= row.highroll) return row.gas;
    }
    return rows.back().gas;
}

MajorGas majorgas(MajorTable table, int r, int zone) {
    if (table == MajorTable::zone4) return byroll(kZone4, r);
    if (table == MajorTable::g) return byroll(kGTable, r);
    const int code = r <= 3 ? 2 : (r >= 12 ? 12 : r);
    const CodeRow& row = kCodeTable[static_cast<std::size_t>(code)];
    if (table == MajorTable::y) return {code, row.y};
    return {code, zone == 1 ? row.hkzone1 : row.hkzone23};
}

long double positionshare(Dice& dice, int position, long double previous) {
    if (position > static_cast<int>(kShares.size())) return previous;
    const ShareRow& row = kShares[static_cast<std::size_t>(position - 1)];
    return (dice.roll(row.dice, 6) + row.add) * row.times;
}

}  // namespace

void majorgases(Dice& dice, GasDraw& draw, MajorTable table, int zone, int atmosmod) {
    const int threshold = table == MajorTable::zone4 ? 1 : 3;
    long double share = 0;
    int position = 1;
    int previous = kNoCode;
    int k = 0;
    bool done = false;
    while (!done) {
        const MajorGas drawn = majorgas(table, dice.roll(2, 6) + atmosmod, zone);
        const bool repeat = drawn.code == previous;
        if (repeat) --k;
        atmos& gas = draw.slot(k + 1);
        gas.gas = drawn.gas;
        share = positionshare(dice, position, share);
        if (repeat) {
            // The earlier share is counted into the total a second time.
            draw.total += gas.percent + share;
            gas.percent += share;
        } else {
            gas.percent = share;
            draw.total += share;
        }
        ++k;
        ++position;
        if (k > threshold) {
            if (draw.total >= 60) done = true;
        } else if (draw.total >= 60) {
            long double others = 0;
            for (int n = 2; n <= k; ++n) others += draw.gases[static_cast<std::size_t>(n)].percent;
            draw.gases[1].percent = 60 - others;
            done = true;
        }
        previous = drawn.code;
        if (draw.total >= 100) done = true;
        draw.numgases = k;
    }
}

}  // namespace orrinth
