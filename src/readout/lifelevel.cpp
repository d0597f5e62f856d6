/*
 * Maps a life text back to its LifeCode by an exact lookup in a fixed table of the thirteen
 * outcomes the life step writes. Any other non-empty text gets a fixed fallback code.
 */
#include "readout/lifelevel.h"

#include <array>

namespace orrinth {

namespace {

// One row of the table: an outcome's exact text and the code it stands for.
struct Outcome {
    std::string_view life;
    LifeCode code;
};

// clang-format off
// Every text the life step writes.
// life text                                               level                  degree
constexpr std::array<Outcome, 13> kOutcomes = {{
    {"None",                                                {LifeLevel::none,      0}},
    {"Prebiotic molecules",                                 {LifeLevel::simple,    0}},
    {"Unicellular life",                                    {LifeLevel::simple,    0}},
    {"Lichen, mosses, algae",                               {LifeLevel::plants,    0}},
    {"Plants",                                              {LifeLevel::plants,    0}},
    {"Worms, snails, slime devils, fungi",                  {LifeLevel::complex,   0}},
    {"Insects, molluscs, trilobites (Intellect 1+), ferns", {LifeLevel::intellect, 1}},
    {"Fishes, colony beings",                               {LifeLevel::complex,   0}},
    {"Amphibians, balloon creatures, walking plants",       {LifeLevel::complex,   0}},
    {"Reptiles (Intellect 2+)",                             {LifeLevel::intellect, 2}},
    {"Mammals (Intellect 3+), flowering plants",            {LifeLevel::intellect, 3}},
    {"Dinosaurs, birds, metamorphs",                        {LifeLevel::complex,   0}},
    {"Energy beings, psionic creatures",                    {LifeLevel::complex,   0}},
}};
// clang-format on

}  // namespace

LifeCode lifecode(std::string_view life) {
    // An empty text (no body) gives the default code, level none and degree 0.
    if (life.empty()) return {};
    for (const Outcome& o : kOutcomes) {
        // The match is whole and case-sensitive: "Mammals (Intellect 3+), flowering plants" gives
        // {intellect, 3}, but "plants" matches no row.
        if (o.life == life) return o.code;
    }
    // Reached by any text not in the table.
    return {LifeLevel::complex, 0};
}

}  // namespace orrinth
