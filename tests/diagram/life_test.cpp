#include <gtest/gtest.h>

#include "diagram/life.h"

namespace orrinth {
namespace {

TEST(DiagramLife, EveryLifeTextHasItsLevelAndWord) {
    // life text, level, word under the planet
    const struct {
        const char* life;
        LifeLevel level;
        const char* word;
    } cases[] = {
        {"None", LifeLevel::None, ""},
        {"Prebiotic molecules", LifeLevel::Simple, "Prebiotic"},
        {"Unicellular life", LifeLevel::Simple, "Unicellular"},
        {"Lichen, mosses, algae", LifeLevel::Plants, "Lichen"},
        {"Plants", LifeLevel::Plants, "Plants"},
        {"Worms, snails, slime devils, fungi", LifeLevel::Complex, "Worms"},
        {"Insects, molluscs, trilobites (Intellect 1+), ferns", LifeLevel::Intellect, "Insects I1"},
        {"Fishes, colony beings", LifeLevel::Complex, "Fishes"},
        {"Amphibians, balloon creatures, walking plants", LifeLevel::Complex, "Amphibians"},
        {"Reptiles (Intellect 2+)", LifeLevel::Intellect, "Reptiles I2"},
        {"Mammals (Intellect 3+), flowering plants", LifeLevel::Intellect, "Mammals I3"},
        {"Dinosaurs, birds, metamorphs", LifeLevel::Complex, "Dinosaurs"},
        {"Energy beings, psionic creatures", LifeLevel::Complex, "Energy beings"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.life);
        EXPECT_EQ(lifelevel(c.life), c.level);
        EXPECT_EQ(lifeword(c.life), c.word);
    }
}

TEST(DiagramLife, AirIsBreathableWithNitrogenEnoughOxygenAndATemperatureToLiveIn) {
    const std::vector<atmos> earth = {{}, {"Nitrogen", 77}, {"Oxygen", 21}, {"Argon", 2}};
    const std::vector<atmos> argon = {{}, {"Argon", 78}, {"Oxygen", 22}};
    // name, gases, count, pressure, temperature, breathable
    const struct {
        const char* name;
        const std::vector<atmos>& gases;
        int numgases;
        long double pressure;
        int surftemp;
        bool breathable;
    } cases[] = {
        {"Earth", earth, 3, 1000, 15, true},
        {"too thin: 90 mb of oxygen", earth, 3, 430, 15, false},
        {"just enough: 100 mb of oxygen", earth, 3, 476.2L, 15, true},
        {"too dense: 525 mb of oxygen", earth, 3, 2500, 15, false},
        {"too cold", earth, 3, 1000, -21, false},
        {"coldest", earth, 3, 1000, -20, true},
        {"hottest", earth, 3, 1000, 45, true},
        {"too hot", earth, 3, 1000, 46, false},
        {"no nitrogen", argon, 2, 1000, 15, false},
        {"gases past the count are not read", earth, 1, 1000, 15, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(breathable(c.gases, c.numgases, c.pressure, c.surftemp), c.breathable);
    }
}

}  // namespace
}  // namespace orrinth
