/*
 * Checks how the diagram classifies life. Each life text the life step can write maps to a
 * LifeCode, a short word under the planet and a level name. The table of those texts must hold
 * exactly the outcomes the life roll produces. Intellect marks and legend lines must follow from
 * the lives of a generated system's planets and moons. kLifeCases links the first two tests: the
 * first reads it row by row, and the second compares its texts as a set with every rolled outcome.
 * A last test sets the limits of breathable() on oxygen, temperature and nitrogen.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "diagram/life.h"
#include "diagramtestutil.h"
#include "flow/diagramof.h"
#include "planets/env/life.h"

namespace orrinth {
namespace {

// life text, code, word under the planet, what marks and legends call it
struct LifeCase {
    const char* life;
    LifeCode code;
    const char* word;
    const char* name;
};

// A code carries a degree only at the intellect level. Different texts can share a name, for
// example the two simple ones, so they share one legend line.
constexpr LifeCase kLifeCases[] = {
    {"None", {LifeLevel::none, 0}, "", ""},
    {"Prebiotic molecules",
     {LifeLevel::simple, 0},
     "Prebiotic",
     "Prebiotic molecules or unicellular life"},
    {"Unicellular life",
     {LifeLevel::simple, 0},
     "Unicellular",
     "Prebiotic molecules or unicellular life"},
    {"Lichen, mosses, algae", {LifeLevel::plants, 0}, "Lichen", "Lichen, mosses, algae or plants"},
    {"Plants", {LifeLevel::plants, 0}, "Plants", "Lichen, mosses, algae or plants"},
    {"Worms, snails, slime devils, fungi", {LifeLevel::complex, 0}, "Worms", "Complex life"},
    {"Insects, molluscs, trilobites (Intellect 1+), ferns",
     {LifeLevel::intellect, 1},
     "Insects I1",
     "Intellect (I1: Intellect 1+)"},
    {"Fishes, colony beings", {LifeLevel::complex, 0}, "Fishes", "Complex life"},
    {"Amphibians, balloon creatures, walking plants",
     {LifeLevel::complex, 0},
     "Amphibians",
     "Complex life"},
    {"Reptiles (Intellect 2+)",
     {LifeLevel::intellect, 2},
     "Reptiles I2",
     "Intellect (I2: Intellect 2+)"},
    {"Mammals (Intellect 3+), flowering plants",
     {LifeLevel::intellect, 3},
     "Mammals I3",
     "Intellect (I3: Intellect 3+)"},
    {"Dinosaurs, birds, metamorphs", {LifeLevel::complex, 0}, "Dinosaurs", "Complex life"},
    {"Energy beings, psionic creatures", {LifeLevel::complex, 0}, "Energy beings", "Complex life"},
};

TEST(DiagramLife, EveryLifeTextHasItsCodeWordAndName) {
    for (const LifeCase& c : kLifeCases) {
        SCOPED_TRACE(c.life);
        EXPECT_EQ(lifecode(c.life), c.code);
        EXPECT_EQ(lifeword(c.life), c.word);
        EXPECT_EQ(levelname(c.code), c.name);
        // The legend slot for each code must hold that very code. Texts with equal codes share a
        // slot.
        EXPECT_EQ(kLegendLife[legendslot(c.code)], c.code);
    }
    // No body, and a text only a hand-edited file holds, even one naming intellect.
    EXPECT_EQ(lifecode(""), (LifeCode{LifeLevel::none, 0}));
    // The degree comes only from the texts in the table: an unknown text that names Intellect 3+
    // still reads as complex with degree 0, and its word is cut to its first word.
    EXPECT_EQ(lifecode("Whales (Intellect 3+)"), (LifeCode{LifeLevel::complex, 0}));
    EXPECT_EQ(lifeword("Whales (Intellect 3+)"), "Whales");
}

// The codes are read from the texts the life step writes: every one it can
// roll, at any age, early or late, under any Oort cloud, is in the table above.
TEST(DiagramLife, TheTableHoldsEveryOutcomeTheLifeStepRolls) {
    std::set<std::string> rolled;
    // 5 ages × 2 Oort clouds × 6⁴ die faces give 12960 calls. Only age, Oort cloud and dice vary;
    // the water text and the number 20 stay fixed.
    for (const std::int64_t age : {100000, 250000, 350000, 450000, 10000000})
        for (const OortCloud oort : {OortCloud::standard, OortCloud::thick})
            for (int r1 = 1; r1 <= 6; ++r1)
                for (int r2 = 1; r2 <= 6; ++r2)
                    for (int a = 1; a <= 6; ++a)
                        for (int b = 1; b <= 6; ++b) {
                            Dice dice = Dice::scripted({r1, r2, a, b});
                            const EnvContext ctx{.curtype = 3, .curage = age, .oortcloud = oort};
                            rolled.insert(life(dice, ctx, "40% Water", 20));
                        }
    std::set<std::string> known;
    for (const LifeCase& c : kLifeCases) known.insert(c.life);
    // Set equality works both ways: a rolled text missing from the table fails, and so does a
    // table row that no roll produces.
    EXPECT_EQ(rolled, known);
}

// These must match the life step's texts byte for byte, since the test below finds and replaces
// lives by comparing with them.
constexpr const char* kI1 = "Insects, molluscs, trilobites (Intellect 1+), ferns";
constexpr const char* kI2 = "Reptiles (Intellect 2+)";
constexpr const char* kI3 = "Mammals (Intellect 3+), flowering plants";

// Titles of the marks (notes) and texts of every group of a kind, depth first.
std::vector<std::string> titled(const Scene& scene, GroupKind kind, bool notes) {
    // With notes true it collects the titles of note groups; with false it collects texts
    // beginning with "Intellect". Both search inside each group of the given kind, in the order
    // eachgroup visits them.
    std::vector<std::string> out;
    test::eachgroup(scene.groups, [&](const Group& g) {
        if (g.kind != kind) return;
        test::eachgroup({g}, [&](const Group& inner) {
            if (notes && inner.kind == GroupKind::note) out.push_back(inner.title);
            for (const Shape& shape : inner.shapes) {
                const Text* t = std::get_if<Text>(&shape);
                if (!notes && t && std::string_view(t->text).starts_with("Intellect"))
                    out.push_back(t->text);
            }
        });
    });
    return out;
}

// Seed 651's Xaulfot B 3 (intellect 3+) and its moon 3 (prebiotic molecules),
// given other lives: each mark names its own body's degree, and the legend
// one line for each degree drawn.
TEST(DiagramLife, EachIntellectMarkAndLegendLineNamesItsDegree) {
    // planet life, moon 3's life, marks of planet and moons, legend's intellect lines
    const struct {
        const char* planet;
        const char* moon;
        std::vector<std::string> marks;
        std::vector<std::string> legend;
    } cases[] = {
        {kI1,
         "Prebiotic molecules",
         {"Intellect (I1: Intellect 1+)", "Moon 3: Prebiotic molecules or unicellular life"},
         {"Intellect (I1: Intellect 1+)"}},
        {kI2,
         kI1,
         {"Intellect (I2: Intellect 2+)", "Moon 3: Intellect (I1: Intellect 1+)"},
         {"Intellect (I1: Intellect 1+)", "Intellect (I2: Intellect 2+)"}},
        {kI3,
         kI3,
         {"Intellect (I3: Intellect 3+)", "Moon 3: Intellect (I3: Intellect 3+)"},
         {"Intellect (I3: Intellect 3+)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.planet);
        // A fresh generation for each case, so the lives edited for one case do not carry into the
        // next.
        Generation g = test::generated(651);
        int bent = 0;
        for (StarPass& pass : g.passes) {
            for (Planet& p : pass.planetlist) {
                // Only the planet whose life is kI3 is edited. Every prebiotic moon of it is bent,
                // and the ASSERT below requires there to be exactly one.
                if (p.life != kI3) continue;
                p.life = c.planet;
                for (moon& m : p.moons) {
                    if (m.life == "Prebiotic molecules") m.life = c.moon, ++bent;
                }
            }
        }
        ASSERT_EQ(bent, 1);
        const Scene scene = systemscene(g);
        std::vector<std::string> marks;
        for (const std::string& title : titled(scene, GroupKind::planet, true)) {
            // Air marks are dropped so that only life marks are compared, in the order they are
            // found.
            if (title != kAirTitle) marks.push_back(title);
        }
        EXPECT_EQ(marks, c.marks);
        // One legend line per distinct degree: the I2 case with an I1 moon lists both lines, and
        // the I3 case, with I3 on planet and moon, lists I3 once.
        EXPECT_EQ(titled(scene, GroupKind::legend, false), c.legend);
    }
}

TEST(DiagramLife, AirIsBreathableWithNitrogenEnoughOxygenAndATemperatureToLiveIn) {
    // Entry 0 is empty, and numgases counts the entries after it: 3 reads nitrogen, oxygen and
    // argon, while 1 reads only nitrogen.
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
