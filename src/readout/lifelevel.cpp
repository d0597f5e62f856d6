#include "readout/lifelevel.h"

#include <array>

namespace orrinth {

namespace {

struct Outcome {
    std::string_view life;
    LifeCode code;
};

// clang-format off
// Every text the life step writes.
// life text                                               level                  degree
constexpr std::array<Outcome, 13> kOutcomes = {{
    {"None",                                                {LifeLevel::None,      0}},
    {"Prebiotic molecules",                                 {LifeLevel::Simple,    0}},
    {"Unicellular life",                                    {LifeLevel::Simple,    0}},
    {"Lichen, mosses, algae",                               {LifeLevel::Plants,    0}},
    {"Plants",                                              {LifeLevel::Plants,    0}},
    {"Worms, snails, slime devils, fungi",                  {LifeLevel::Complex,   0}},
    {"Insects, molluscs, trilobites (Intellect 1+), ferns", {LifeLevel::Intellect, 1}},
    {"Fishes, colony beings",                               {LifeLevel::Complex,   0}},
    {"Amphibians, balloon creatures, walking plants",       {LifeLevel::Complex,   0}},
    {"Reptiles (Intellect 2+)",                             {LifeLevel::Intellect, 2}},
    {"Mammals (Intellect 3+), flowering plants",            {LifeLevel::Intellect, 3}},
    {"Dinosaurs, birds, metamorphs",                        {LifeLevel::Complex,   0}},
    {"Energy beings, psionic creatures",                    {LifeLevel::Complex,   0}},
}};
// clang-format on

}  // namespace

LifeCode lifecode(std::string_view life) {
    if (life.empty()) return {};
    for (const Outcome& o : kOutcomes) {
        if (o.life == life) return o.code;
    }
    return {LifeLevel::Complex, 0};
}

}  // namespace orrinth
