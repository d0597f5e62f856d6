#include "stars/stellartype.h"

#include <array>

#include "stars/geometry.h"

namespace orrinth {

namespace {

int rollnumstars(Dice& dice) {
    const int r = dice.roll(2, 6);
    if (r <= 3) return 3;
    if (r <= 7) return 1;
    if (r <= 11) return 2;
    return 4;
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

struct Pair {
    int a;
    int b;
    int StarSystem::*sep;
};

// The pairs in the order their separations are rolled.
constexpr std::array<Pair, 6> kPairs = {{
    {1, 2, &StarSystem::sepAB},
    {2, 3, &StarSystem::sepBC},
    {1, 3, &StarSystem::sepAC},
    {1, 4, &StarSystem::sepAD},
    {2, 4, &StarSystem::sepBD},
    {3, 4, &StarSystem::sepCD},
}};

void rollseparations(Dice& dice, StarSystem& sys) {
    for (const Pair& pair : kPairs) {
        if (pair.b > sys.numstars) continue;
        const int multiplier = sharegroup(sys.geometry, pair.a, pair.b) ? 10 : 100;
        sys.*pair.sep = dice.roll(2, 6) * multiplier;
    }
}

}  // namespace

void stellartype(Dice& dice, StarSystem& sys, const NumFormat& fmt) {
    sys.noplanets = false;
    sys.nebula = false;
    dice.reseed();
    sys.numstars = rollnumstars(dice);
    for (int k = 1; k <= sys.numstars; ++k) {
        dice.reseed();
        rollstar(dice, sys, k, fmt);
    }
    sys.geometry = rollgeometry(dice, sys.numstars);
    sys.numsystems = geometryinfo(sys.geometry).numsystems;
    rollseparations(dice, sys);
}

}  // namespace orrinth
