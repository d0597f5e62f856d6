#include "planets/env/daytilt.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstddef>

namespace orrinth {

namespace {

struct DayBand {
    int fromtenths;  // lightest masstenths of the band
    int dice;        // day := dice d6
    int lockfrom;    // a day roll in lockfrom..lockto becomes the 10000 marker
    int lockto;
};

// Heaviest band first. Planets beyond 10000 Earth masses take the heaviest band's
// rule, and the light band holds everything below 0.5 Earth masses.
// clang-format off
constexpr std::array<DayBand, 4> kDayBands{{
    //  from tenths  dice  lock range
    {500,            3,    0, -1},  // 50 Earth masses and up
    {51,             4,    0, -1},  // above 5
    {5,              5,   30, 30},  // 0.5 .. 5
    {INT_MIN,        6,   32, 36},  // below 0.5
}};
// clang-format on

struct TiltRow {
    int dice;
    int add;
    int times;
};

// (dice d6 + add) x times degrees, by a first d6.
// clang-format off
constexpr std::array<TiltRow, 6> kTilt{{
    //        dice  add  times
    /* 1 */  {1,     0,   1},
    /* 2 */  {1,     0,   1},
    /* 3 */  {1,    10,   1},
    /* 4 */  {1,    10,   1},
    /* 5 */  {2,    20,   1},
    /* 6 */  {2,     0,  10},
}};
// clang-format on

}  // namespace

Tides scantides(const Planet& planet) {
    Tides tides;
    const int last = lastslot(planet.nummoons, planet.moons);
    for (int j = 1; j <= last; ++j) {
        const moon& m = planet.moons[static_cast<std::size_t>(j)];
        if (m.mass * 100 < planet.mass) continue;
        tides.bigmoon = true;
        if (m.orbradii >= 1 && m.orbradii <= 6) tides.nearmoon = true;
        if (m.orbradii >= 7 && m.orbradii <= 18) tides.midmoon = true;
        if (m.orbradii >= 19 && m.orbradii <= 70) tides.farmoon = true;
    }
    return tides;
}

int tidebonus(Dice& dice, const Tides& tides) {
    int bonus = 0;
    if (tides.nearmoon) bonus += dice.roll(3, 6);
    if (tides.midmoon) bonus += dice.roll(2, 6);
    if (tides.farmoon) bonus += dice.d(6);
    return bonus;
}

long double daylength(Dice& dice, int tenths, long double orbdist) {
    const DayBand& band =
        *std::find_if(kDayBands.begin(), kDayBands.end(),
                      [tenths](const DayBand& b) { return tenths >= b.fromtenths; });
    const int rolled = dice.roll(band.dice, 6);
    long double day = rolled;
    if (rolled >= band.lockfrom && rolled <= band.lockto) day = kLockedDay;
    if (orbdist <= 0.5L) {
        day *= dice.d(6);
        if (orbdist <= 0.4L) day *= 10;
    }
    return day;
}

long double axialtilt(Dice& dice) {
    const TiltRow& row = kTilt[static_cast<std::size_t>(dice.d(6) - 1)];
    return (dice.roll(row.dice, 6) + row.add) * row.times;
}

}  // namespace orrinth
