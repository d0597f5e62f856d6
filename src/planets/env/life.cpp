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
    {10000000,    nullptr,                 true},   // any older star
}};
// clang-format on

// By r3 = 2d6 (+4 early life, -2 thick Oort cloud), 0..16.
constexpr std::array<const char*, 17> kComplexLife{
    "Worms, snails, slime devils, fungi",
    "Worms, snails, slime devils, fungi",
    "Worms, snails, slime devils, fungi",
    "Worms, snails, slime devils, fungi",
    "Worms, snails, slime devils, fungi",
    "Insects, molluscs, trilobites (Intellect 1+), ferns",
    "Insects, molluscs, trilobites (Intellect 1+), ferns",
    "Fishes, colony beings",
    "Amphibians, balloon creatures, walking plants",
    "Reptiles (Intellect 2+)",
    "Mammals (Intellect 3+), flowering plants",
    "Dinosaurs, birds, metamorphs",
    "Energy beings, psionic creatures",
    "Energy beings, psionic creatures",
    "Energy beings, psionic creatures",
    "Energy beings, psionic creatures",
    "Energy beings, psionic creatures"};

}  // namespace

std::string life(Dice& dice, const EnvContext& ctx, std::string_view hydro, int surftemp) {
    std::string out = "None";
    if (hydro == kNoLiquids || surftemp < -20 || surftemp > 50) return out;
    const int r1 = dice.d(6);
    const int r2 = dice.d(6);
    bool early = false;
    bool complex = false;
    if (r1 <= 3) {
        for (const AgeRow& row : kByAge) {
            if (ctx.curage >= row.below) continue;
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
        out = kComplexLife[static_cast<std::size_t>(std::clamp(r3, 0, 16))];
    }
    return out;
}

}  // namespace orrinth
