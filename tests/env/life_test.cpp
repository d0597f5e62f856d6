/*
 * Checks the outcome table of life with scripted dice. Each case fixes the hydrosphere text,
 * surface temperature, star age and Oort cloud, then calls life for a star of type 3. Both the
 * returned text and the use of every scripted die are checked. The last test calls life twice on
 * one Dice to show that a bonus from one body is not kept for the next.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "planets/env/life.h"

namespace orrinth {
namespace {

// This must match the hydrosphere step's text exactly. life reads only the text, not the Waters
// flags, and the test expects this string to count as liquid.
constexpr const char* kAmmonia = "Any atmospheric ammonia or methane is surface liquid";

struct LifeCase {
    std::string hydro;
    int surftemp;
    std::int64_t curage;
    OortCloud oort;
    std::vector<int> rolls;
    const char* life;
};

class Life : public ::testing::TestWithParam<LifeCase> {};

TEST_P(Life, Outcome) {
    const LifeCase& c = GetParam();
    Dice dice = Dice::scripted(c.rolls);
    const EnvContext ctx{.curtype = 3, .curage = c.curage, .oortcloud = c.oort};
    // Only the hydro text and temperature come from the body, so the text alone decides whether
    // liquid is present.
    EXPECT_EQ(life(dice, ctx, c.hydro, c.surftemp), c.life);
    EXPECT_EQ(dice.remaining(), 0u);
}

// This is the shared default star age; the age-band rows vary it across the edges.
constexpr std::int64_t kAge = 450000;

// In the early-life branch the second die chooses: 1 gives unicellular life, 2 or 3 plants, and 4
// or 6 the complex table with +4, so {5, 6, 1, 1} is 1 + 1 + 4 = 6, insects. On the complex table
// a 2d6 of 4 is worms, 5 and 6 insects, 9 reptiles, 10 mammals, 11 dinosaurs and 12 energy beings.
// A thick cloud takes 2 off, so {1, 1, 6, 6} gives 10, mammals.
INSTANTIATE_TEST_SUITE_P(
    Table, Life,
    ::testing::Values(
        // No liquids or out of -20..50: "None" without a roll.
        LifeCase{"No Surface Liquids", 20, kAge, OortCloud::standard, {}, "None"},
        LifeCase{"40% Water", -21, kAge, OortCloud::standard, {}, "None"},
        LifeCase{"40% Water", 51, kAge, OortCloud::standard, {}, "None"},
        LifeCase{"40% Water", -20, kAge, OortCloud::standard, {5, 2}, "Plants"},
        LifeCase{"40% Water", 50, kAge, OortCloud::standard, {5, 3}, "Plants"},
        LifeCase{kAmmonia, 20, kAge, OortCloud::standard, {4, 1}, "Unicellular life"},
        // r1 1..3: by the star's age.
        LifeCase{"40% Water", 20, 199999, OortCloud::standard, {2, 6}, "Prebiotic molecules"},
        LifeCase{"40% Water", 20, 200000, OortCloud::standard, {2, 6}, "Unicellular life"},
        LifeCase{"40% Water", 20, 250000, OortCloud::standard, {2, 6}, "Unicellular life"},
        LifeCase{"40% Water", 20, 299999, OortCloud::standard, {1, 6}, "Unicellular life"},
        LifeCase{"40% Water", 20, 300000, OortCloud::standard, {3, 6}, "Lichen, mosses, algae"},
        LifeCase{"40% Water", 20, 399999, OortCloud::standard, {3, 6}, "Lichen, mosses, algae"},
        LifeCase{
            "40% Water", 20, 400000, OortCloud::standard, {3, 1, 3, 4}, "Fishes, colony beings"},
        LifeCase{"40% Water",
                 20,
                 9999999,
                 OortCloud::standard,
                 {3, 1, 4, 4},
                 "Amphibians, balloon creatures, walking plants"},
        LifeCase{"40% Water", 20, 10000000, OortCloud::standard, {3, 1}, "None"},
        LifeCase{"40% Water", 20, std::int64_t{1} << 33, OortCloud::standard, {3, 1}, "None"},
        // r1 4..6: early life; complex life gets +4.
        LifeCase{"40% Water", 20, kAge, OortCloud::standard, {6, 1}, "Unicellular life"},
        LifeCase{"40% Water",
                 20,
                 kAge,
                 OortCloud::standard,
                 {5, 6, 1, 1},
                 "Insects, molluscs, trilobites (Intellect 1+), ferns"},
        LifeCase{"40% Water",
                 20,
                 kAge,
                 OortCloud::standard,
                 {4, 4, 6, 6},
                 "Energy beings, psionic creatures"},
        LifeCase{"40% Water",
                 20,
                 kAge,
                 OortCloud::thick,
                 {4, 4, 1, 1},
                 "Worms, snails, slime devils, fungi"},
        // Complex table, r1 1..3 around a 5-billion-year star.
        LifeCase{"40% Water",
                 20,
                 500000,
                 OortCloud::thick,
                 {1, 1, 1, 1},
                 "Worms, snails, slime devils, fungi"},
        LifeCase{"40% Water",
                 20,
                 500000,
                 OortCloud::thick,
                 {1, 1, 6, 6},
                 "Mammals (Intellect 3+), flowering plants"},
        LifeCase{"40% Water",
                 20,
                 500000,
                 OortCloud::standard,
                 {1, 1, 2, 2},
                 "Worms, snails, slime devils, fungi"},
        LifeCase{"40% Water",
                 20,
                 500000,
                 OortCloud::standard,
                 {1, 1, 2, 3},
                 "Insects, molluscs, trilobites (Intellect 1+), ferns"},
        LifeCase{"40% Water",
                 20,
                 500000,
                 OortCloud::standard,
                 {1, 1, 3, 3},
                 "Insects, molluscs, trilobites (Intellect 1+), ferns"},
        LifeCase{
            "40% Water", 20, 500000, OortCloud::standard, {1, 1, 4, 5}, "Reptiles (Intellect 2+)"},
        LifeCase{"40% Water",
                 20,
                 500000,
                 OortCloud::standard,
                 {1, 1, 5, 5},
                 "Mammals (Intellect 3+), flowering plants"},
        LifeCase{"40% Water",
                 20,
                 500000,
                 OortCloud::standard,
                 {1, 1, 5, 6},
                 "Dinosaurs, birds, metamorphs"},
        LifeCase{"40% Water",
                 20,
                 500000,
                 OortCloud::standard,
                 {1, 1, 6, 6},
                 "Energy beings, psionic creatures"}));

TEST(Life, EarlyLifeOfOneBodyDoesNotCarryOver) {
    // First moon: r1 5 (early life); second: r1 2 with complex life, 2d6 without +4.
    Dice dice = Dice::scripted({5, 2, 2, 1, 1, 1});
    // The age lies in the band where r1 1 to 3 leads to the complex table, so the second call can
    // reach it.
    const EnvContext ctx{.curtype = 3, .curage = 500000, .oortcloud = OortCloud::standard};
    EXPECT_EQ(life(dice, ctx, "40% Water", 20), "Plants");
    // The second call rolls 2, 2, then 1 + 1 = 2 on the complex table, which is worms. An
    // early-life +4 kept from the first call would make it 6, insects.
    EXPECT_EQ(life(dice, ctx, "40% Water", 20), "Worms, snails, slime devils, fungi");
}

}  // namespace
}  // namespace orrinth
