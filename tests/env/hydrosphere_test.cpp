/*
 * Checks the hydrosphere step and its ocean modifier against scripted dice. Each case sets class,
 * zone, pressure class and surface temperature, then hands hydrosphere the Record's outputs,
 * plainbody inputs and the plain star. It compares the text written into the Record and the
 * returned Waters, and every scripted die must be read. The oceanterms table changes one input at
 * a time on a neutral body to fix where each modifier term changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "envtestutil.h"
#include "planets/env/hydrosphere.h"

namespace orrinth {
namespace {

using envtest::gaslist;
using envtest::kPlainStar;
using envtest::plainbody;
using envtest::Record;

// The match is on exact text. With this outcome the returned Waters keeps hydropct 110 but leaves
// noliquid false.
constexpr const char* kAmmonia = "Any atmospheric ammonia or methane is surface liquid";

// rolls are read in order; hydro is the expected text and the last three fields are the expected
// Waters.
struct HydroCase {
    int classno;
    int zone;
    int pressclass;
    int surftemp;
    std::vector<int> rolls;
    std::string hydro;
    int hydropct;
    bool noliquid;
    bool dryworld;
};

class Hydrosphere : public ::testing::TestWithParam<HydroCase> {};

TEST_P(Hydrosphere, OutcomeAndFlags) {
    const HydroCase& c = GetParam();
    Dice dice = Dice::scripted(c.rolls);
    Record r;
    r.pressclass = c.pressclass;
    r.surftemp = c.surftemp;
    // The expected text is read back from r afterwards, so out has to carry hydrosphere's writes
    // into r's fields.
    BodyOutputs out = r.out();
    BodyInputs in = plainbody(c.classno);
    in.zone = c.zone;
    const Waters w = hydrosphere(dice, kPlainStar, kPlanetRules, in, out);
    EXPECT_EQ(r.hydro, c.hydro);
    EXPECT_EQ(w.hydropct, c.hydropct);
    EXPECT_EQ(w.noliquid, c.noliquid);
    EXPECT_EQ(w.dryworld, c.dryworld);
    // A die left unread fails the case, which pins how many rolls each outcome takes.
    EXPECT_EQ(dice.remaining(), 0u);
}

// Traced ocean rows: {3, 4, 4, 3} sums 2d6 to 7, then d4 4 and d3 3 give (4 + 3) x 10 = 70. A 2d6
// of 8 to 11 gives 99 and 12 gives 100, with no further dice. In the small seas, H rolling 3 first
// ends dry, while 4 goes on to one percentage die. K outside zone 3 sums three dice, 6 + 6 + 6 =
// 18.
INSTANTIATE_TEST_SUITE_P(
    Classes, Hydrosphere,
    ::testing::Values(
        // Too hot for liquids: no roll, whatever the class.
        HydroCase{kClassM, 2, 4, 100, {}, "No Surface Liquids", 110, true, false},
        HydroCase{kClassD, 2, 0, 10, {}, "No Surface Liquids", 110, true, false},
        HydroCase{kClassF, 2, 0, 10, {}, "No Surface Liquids", 110, true, false},
        HydroCase{kClassJ, 2, 7, 10, {}, "No Surface Liquids", 110, true, false},
        HydroCase{kClassY, 2, 7, 10, {}, "No Surface Liquids", 110, true, false},
        HydroCase{kClassG, 2, 4, 10, {}, "No Surface Liquids", 110, true, false},
        HydroCase{kClassG, 2, 6, 10, {}, kAmmonia, 110, false, false},
        HydroCase{kClassK, 3, 6, 10, {}, kAmmonia, 110, false, false},
        HydroCase{kClassK, 3, 5, 10, {}, "No Surface Liquids", 110, true, false},
        // Small seas: H, T and K outside zone 3.
        HydroCase{kClassH, 2, 3, 10, {3}, "No Surface Liquids", 110, true, false},
        HydroCase{kClassH, 2, 3, 10, {4, 3}, "3% Water", 3, false, true},
        HydroCase{kClassT, 2, 0, 10, {5, 6}, "6% Water", 6, false, true},
        HydroCase{kClassK, 1, 6, 10, {6, 6, 6, 6}, "18% Water", 18, false, true},
        HydroCase{kClassK, 4, 6, 10, {6, 1, 1, 1}, "3% Water", 3, false, true},
        // Ocean roll, no modifier: 2d6 is hydromod; (d4 + d3) x 10, the d4 first.
        HydroCase{kClassM, 2, 4, 10, {3, 4, 4, 3}, "70% Water", 70, false, false},
        HydroCase{kClassL, 2, 4, 10, {1, 1, 1, 1}, "20% Water", 20, false, true},
        HydroCase{kClassL, 2, 4, 10, {2, 1, 2, 1}, "30% Water", 30, false, true},
        HydroCase{kClassM, 2, 4, 10, {4, 4}, "99% Water", 99, false, false},
        HydroCase{kClassM, 2, 4, 10, {5, 6}, "99% Water", 99, false, false},
        HydroCase{kClassM, 2, 4, 10, {6, 6}, "100% Water", 100, false, false}));

// Under moon rules the 12 still writes "100% Water", yet hydropct stays 110, where planet rules
// return 100 for the same roll.
TEST(Hydrosphere, MoonFullWaterKeeps110AndNoFlags) {
    Dice dice = Dice::scripted({6, 6});
    Record r;
    r.pressclass = 4;
    r.surftemp = 10;
    BodyOutputs out = r.out();
    const Waters w = hydrosphere(dice, kPlainStar, kMoonRules, plainbody(kClassM), out);
    EXPECT_EQ(r.hydro, "100% Water");
    EXPECT_EQ(w.hydropct, 110);
    EXPECT_FALSE(w.noliquid);
    EXPECT_FALSE(w.dryworld);
}

// From the neutral row: pressure class 3 gives -1 and 5 or 6 give +1. Star type 14 gives -1. Mass
// above 1.25 gives +1 and below 0.75 gives -1. Thin and thick clouds give -1 and +1.
TEST(OceanTerms, EveryModifier) {
    struct Case {
        int pressclass;
        std::vector<atmos> gases;
        int curtype;
        long double mass;
        int surftemp;
        OortCloud oort;
        int mod;
    };
    const auto noair = gaslist({});
    // Water vapour counts across all slots: 2.5 and 3.9 split by Argon give +2, while 4.99 alone
    // gives 0. Temperature bands: -51 and below 0, -50 to -21 -2, -20 to 0 -1, 1 to 19 0, 20 to 50
    // +1, 51 and up -2.
    const Case cases[] = {
        {4, noair, 3, 1, 10, OortCloud::standard, 0},
        {3, noair, 3, 1, 10, OortCloud::standard, -1},
        {5, noair, 3, 1, 10, OortCloud::standard, 1},
        {6, noair, 3, 1, 10, OortCloud::standard, 1},
        {4, gaslist({{"Water Vapour", 4.99L}}), 3, 1, 10, OortCloud::standard, 0},
        {4, gaslist({{"Water Vapour", 2.5L}, {"Argon", 1}, {"Water Vapour", 3.9L}}), 3, 1, 10,
         OortCloud::standard, 2},
        {4, noair, 14, 1, 10, OortCloud::standard, -1},
        {4, noair, 3, 1.25L, 10, OortCloud::standard, 0},
        {4, noair, 3, 1.26L, 10, OortCloud::standard, 1},
        {4, noair, 3, 0.75L, 10, OortCloud::standard, 0},
        {4, noair, 3, 0.74L, 10, OortCloud::standard, -1},
        {4, noair, 3, 1, -51, OortCloud::standard, 0},
        {4, noair, 3, 1, -50, OortCloud::standard, -2},
        {4, noair, 3, 1, -21, OortCloud::standard, -2},
        {4, noair, 3, 1, -20, OortCloud::standard, -1},
        {4, noair, 3, 1, 0, OortCloud::standard, -1},
        {4, noair, 3, 1, 1, OortCloud::standard, 0},
        {4, noair, 3, 1, 19, OortCloud::standard, 0},
        {4, noair, 3, 1, 20, OortCloud::standard, 1},
        {4, noair, 3, 1, 50, OortCloud::standard, 1},
        {4, noair, 3, 1, 51, OortCloud::standard, -2},
        {4, noair, 3, 1, 99, OortCloud::standard, -2},
        {4, noair, 3, 1, 10, OortCloud::thin, -1},
        {4, noair, 3, 1, 10, OortCloud::thick, 1}};
    for (const Case& c : cases) {
        Record r;
        r.gases = c.gases;
        // Gas lists are 1-based with an unused slot 0, so the count is one less than the vector
        // size; the empty list gives 0.
        r.numgases = static_cast<int>(c.gases.size()) - 1;
        r.pressclass = c.pressclass;
        r.surftemp = c.surftemp;
        BodyInputs in = plainbody(kClassM);
        in.mass = c.mass;
        const EnvContext ctx{.curtype = c.curtype, .curage = 450000, .oortcloud = c.oort};
        EXPECT_EQ(oceanterms(ctx, in, r.out()), c.mod)
            << c.pressclass << " " << c.curtype << " " << c.mass << " " << c.surftemp << " "
            << oortcloudtext(c.oort);
    }
}

}  // namespace
}  // namespace orrinth
