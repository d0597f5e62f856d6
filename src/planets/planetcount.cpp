#include "planets/planetcount.h"

#include <array>

namespace orrinth {

namespace {

// The base planet count, count d6 + add, by star-type code; count 0: no planets.
struct CountDice {
    int count;
    int add;
};

// clang-format off
constexpr std::array<CountDice, 15> kBaseCount = {{
    // code, star type       d6 add
    /*  0 none           */ {0,  0},
    /*  1 M              */ {2,  2},
    /*  2 K              */ {2,  2},
    /*  3 G              */ {2,  2},
    /*  4 F              */ {2,  3},
    /*  5 A              */ {2,  3},
    /*  6 B              */ {3, -2},
    /*  7 A subgiant     */ {3, -2},
    /*  8 D white dwarf  */ {0,  0},
    /*  9 F giant        */ {3, -2},
    /* 10 A giant        */ {3, -1},
    /* 11 B giant        */ {3, -1},
    /* 12 O giant        */ {0,  0},
    /* 13 B supergiant   */ {0,  0},
    /* 14 M redgiant     */ {3,  1},
}};
// clang-format on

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
