#include "planets/tidalheating.h"

#include <array>
#include <climits>

namespace orrinth {

namespace {

struct HeatRow {
    int maxradii;
    std::array<int, 3> heat;  // jtype 2, 3, 4
};

// clang-format off
constexpr std::array<HeatRow, 5> kTidalHeat = {{
    // orbradii up to  heat by jtype 2, 3, 4
    {5,                {700, 1300, 1600}},
    {6,                {180,  400,  800}},
    {7,                { 60,  130,  260}},
    {8,                { 20,   40,   90}},
    {INT_MAX,          { 10,   10,   40}},
}};
// clang-format on

struct ReclassRow {
    int lo;
    int hi;
    bool roll;                  // false: byroll[0] applies without a roll
    std::array<int, 6> byroll;  // new class code by d6
};

constexpr int F = kClassF, G = kClassG, H = kClassH, K = kClassK, L = kClassL, M = kClassM,
              Y = kClassY;

// Outside every row the class stays.
// clang-format off
constexpr std::array<ReclassRow, 5> kReclass = {{
    // lowest T  highest T  roll   new class by d6 1..6
    {  750,      2000,      false, {Y}},
    {  100,       749,      false, {K}},
    {  -10,        99,      true,  {H, H, H, L, L, M}},
    { -100,       -11,      true,  {K, H, H, F, G, G}},
    {-1000,      -101,      true,  {F, F, F, G, G, G}},
}};
// clang-format on

int heatfor(int jtype, int orbradii) {
    for (const HeatRow& row : kTidalHeat) {
        if (orbradii <= row.maxradii) return row.heat[static_cast<std::size_t>(jtype) - 2];
    }
    return 0;
}

}  // namespace

void tidalheating(Dice& dice, int basetemp, int jtype, moon& m) {
    const int temp = basetemp + heatfor(jtype, m.orbradii);
    m.surftemp = temp;
    m.heated = true;
    for (const ReclassRow& row : kReclass) {
        if (temp < row.lo || temp > row.hi) continue;
        const int pick = row.roll ? dice.d(6) - 1 : 0;
        m.classno = row.byroll[static_cast<std::size_t>(pick)];
        m.mclass = classletter(m.classno);
        return;
    }
}

}  // namespace orrinth
