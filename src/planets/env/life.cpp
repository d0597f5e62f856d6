/*
 * Picks the life text for a body that has liquids and a temperature in -20..50, inclusive. With r1
 * of 1..3, the star's age decides: young stars get a fixed early stage, and only older ones allow
 * complex life. With r1 of 4..6, the life is "early": r2 of 1 gives unicellular, 2..3 gives plants
 * and 4..6 gives complex life. Complex life is read from a 2d6 table with +4 for early life and -2
 * for a thick Oort cloud, held to 0..16.
 */
#include "planets/env/life.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace orrinth {

namespace {

struct AgeRow {
    std::int64_t below;  // curage below this (units of 10,000 years)
    const char* life;    // nullptr: complex life possible
    bool complex;
};

// clang-format off
constexpr std::array<AgeRow, 4> kByAge{{
    // age below  life                     complex
    {200000,      "Prebiotic molecules",   false},  // 2 billion years
    {300000,      "Unicellular life",      false},
    {400000,      "Lichen, mosses, algae", false},
    {10000000,    nullptr,                 true},   // 100 billion years: any star
}};
// clang-format on

// By r3 = 2d6 (+4 early life, -2 thick Oort cloud), held to 0..16.
// clang-format off
constexpr std::array<const char*, 17> kComplexLife{{
    /*  0 */ "Worms, snails, slime devils, fungi",
    /*  1 */ "Worms, snails, slime devils, fungi",
    /*  2 */ "Worms, snails, slime devils, fungi",
    /*  3 */ "Worms, snails, slime devils, fungi",
    /*  4 */ "Worms, snails, slime devils, fungi",
    /*  5 */ "Insects, molluscs, trilobites (Intellect 1+), ferns",
    /*  6 */ "Insects, molluscs, trilobites (Intellect 1+), ferns",
    /*  7 */ "Fishes, colony beings",
    /*  8 */ "Amphibians, balloon creatures, walking plants",
    /*  9 */ "Reptiles (Intellect 2+)",
    /* 10 */ "Mammals (Intellect 3+), flowering plants",
    /* 11 */ "Dinosaurs, birds, metamorphs",
    /* 12 */ "Energy beings, psionic creatures",
    /* 13 */ "Energy beings, psionic creatures",
    /* 14 */ "Energy beings, psionic creatures",
    /* 15 */ "Energy beings, psionic creatures",
    /* 16 */ "Energy beings, psionic creatures",
}};
// clang-format on

}  // namespace

std::string life(Dice& dice, const EnvContext& ctx, std::string_view hydro, int surftemp) {
    std::string out = "None";
    if (hydro == kNoLiquids || surftemp < -20 || surftemp > 50) return out;
    const int r1 = dice.d(6);
    // r2 is rolled even when r1 makes it unused, so the complex-life roll always comes from the
    // same point in the dice stream.
    const int r2 = dice.d(6);
    bool early = false;
    bool complex = false;
    if (r1 <= 3) {
        for (const AgeRow& row : kByAge) {
            // For example, an age of 250000 passes the first row and stops at the second, giving
            // "Unicellular life" with no complex roll. An age of 10000000 or more matches no row
            // and stays "None".
            if (ctx.curage >= row.below) continue;
            // The last row has no text, so "None" stands until the complex roll replaces it.
            if (row.life != nullptr) out = row.life;
            complex = row.complex;
            break;
        }
    } else {
        early = true;
        if (r2 == 1) out = "Unicellular life";
        if (r2 == 2 || r2 == 3) out = "Plants";
        complex = r2 >= 4;
    }
    if (complex) {
        int r3 = dice.roll(2, 6);
        if (early) r3 += 4;
        if (ctx.oortcloud == OortCloud::thick) r3 -= 2;
        // For example, early life with 12 gives 16, "Energy beings"; a thick cloud with a roll of
        // 2 gives 0, "Worms".
        out = kComplexLife[static_cast<std::size_t>(std::clamp(r3, 0, 16))];
    }
    return out;
}

}  // namespace orrinth
