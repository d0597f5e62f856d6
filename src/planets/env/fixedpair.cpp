/*
 * Fills the two fixed gases of classes J, L and M with dice-rolled shares; any other class leaves
 * the draw untouched.
 */
#include <array>

#include "planets/env/gasdraw.h"

namespace orrinth {

namespace {

struct Share {
    const char* gas;
    int dice;
    int add;
};

struct Pair {
    int classno;
    Share first;
    Share second;
};

// clang-format off
constexpr std::array<Pair, 3> kPairs{{
    // class   slot 1 gas, share dice + add   slot 2 gas, share dice + add
    {kClassJ,  {"Hydrogen", 3, 70},           {"Helium", 2, 10}},
    {kClassL,  {"Argon",    3, 65},           {"Oxygen", 2, 15}},
    {kClassM,  {"Nitrogen", 2, 65},           {"Oxygen", 2, 15}},
}};
// clang-format on

}  // namespace

void fixedpair(Dice& dice, GasDraw& draw, int classno) {
    for (const Pair& pair : kPairs) {
        if (pair.classno != classno) continue;
        draw.slot(1).gas = pair.first.gas;
        draw.slot(2).gas = pair.second.gas;
        const long double share1 = dice.roll(pair.first.dice, 6) + pair.first.add;
        long double share2 = dice.roll(pair.second.dice, 6) + pair.second.add;
        // The pair is capped at 100 percent. For example, M's best rolls give 77 + 27 = 104, so
        // oxygen drops to 23.
        if (share1 + share2 > 100) share2 = 100 - share1;
        // Slots 1 and 2 exist here because slot() was called for them just above.
        draw.gases[1].percent = share1;
        draw.gases[2].percent = share2;
        draw.total = share1 + share2;
        draw.numgases = 2;
        return;
    }
}

}  // namespace orrinth
