#include "stars/stellartype.h"

#include <array>

#include "stars/geometry.h"

namespace orrinth {

namespace {

// clang-format off
// Stars in the system by 2d6.
//                                          2d6:  -  -  2  3  4  5  6  7  8  9 10 11 12
constexpr std::array<int, 13> kStarCount = {      0, 0, 3, 3, 1, 1, 1, 1, 2, 2, 2, 2, 4};
// clang-format on

int rollnumstars(Dice& dice) {
    return kStarCount[static_cast<std::size_t>(dice.roll(2, 6))];
}

int rollgeometry(Dice& dice, int numstars) {
    switch (numstars) {
        case 2:
            dice.reseed();
            return dice.d(6) <= 3 ? 2 : 3;
        case 3:
            dice.reseed();
            return dice.randrange(1, 6) + 3;
        case 4:
            dice.reseed();
            return dice.randrange(1, 16) + 8;
        default:
            return 1;
    }
}

void rollseparations(Dice& dice, StarSystem& sys) {
    for (const PairInfo& pair : kStarPairs) {
        if (!pairexists(pair, sys.numstars)) continue;
        const int multiplier = sharegroup(sys.geometry, pair.a, pair.b) ? 10 : 100;
        sys.separation(pair.pair) = dice.roll(2, 6) * multiplier;
    }
}

}  // namespace

void stellartype(Dice& dice, StarSystem& sys) {
    sys.noplanets = false;
    sys.nebula = false;
    // Reseeds at the start, before each star and before the arrangement roll;
    // the separations follow in pair order. Seeded systems depend on this order.
    dice.reseed();
    sys.numstars = rollnumstars(dice);
    for (int k = 1; k <= sys.numstars; ++k) {
        dice.reseed();
        rollstar(dice, sys, k);
    }
    sys.geometry = rollgeometry(dice, sys.numstars);
    sys.numsystems = geometryinfo(sys.geometry).numsystems;
    rollseparations(dice, sys);
}

}  // namespace orrinth
