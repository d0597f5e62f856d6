#include "planets/planetcount.h"

#include <array>

namespace orrinth {

namespace {

// NdM + add by star-type code; count 0 means no roll.
struct CountDice {
    int count;
    int add;
};

// code:                                   0       M       K       G       F       A
constexpr std::array<CountDice, 15> kBaseCount = {{{0, 0},
                                                   {2, 2},
                                                   {2, 2},
                                                   {2, 2},
                                                   {2, 3},
                                                   {2, 3},
                                                   // B    Asub   Dwd     Fgi      Agi      Bgi
                                                   {3, -2},
                                                   {3, -2},
                                                   {0, 0},
                                                   {3, -2},
                                                   {3, -1},
                                                   {3, -1},
                                                   // O     Bsg     Mred
                                                   {0, 0},
                                                   {0, 0},
                                                   {3, 1}}};

constexpr std::int64_t kTenBillionYears = 1000000;

}  // namespace

int planetmodifier(const RegionFlags& flags, bool nebula, std::int64_t curage) {
    int mod = 0;
    if (flags.coreregion) mod = 1;
    if (flags.darkregion) mod -= 2;
    if (flags.nearnova) mod += 2;
    // A planetary nebula among the system's own stars counts as a nearby one, never twice.
    if (!flags.nearnova && nebula) mod += 2;
    if (curage >= kTenBillionYears) mod -= 5;
    return mod;
}

int basecount(Dice& dice, int curtype) {
    if (curtype < 0 || curtype >= static_cast<int>(kBaseCount.size())) return 0;
    const CountDice& row = kBaseCount[static_cast<std::size_t>(curtype)];
    if (row.count == 0) return 0;
    return dice.roll(row.count, 6) + row.add;
}

}  // namespace orrinth
