/*
 * Tests atmosphere generation and its parts: the star-type and mass modifier, the whole atmosphere
 * of a body, the major-gas tables and the trace-gas table with its divisions by 100. Every test
 * scripts its dice, so each roll is chosen in advance and the tests can trace exact shares.
 * Results are read from 1-based slots, where slot 1 is the first gas and slot 0 is never checked.
 * Helpers build a Record and a BodyInputs, run atmosphere with kPlainStar, and check that every
 * scripted roll was used, so a test with one roll too many fails.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "envtestutil.h"
#include "planets/env/atmosphere.h"
#include "planets/env/daytilt.h"
#include "planets/env/gasdraw.h"
#include "planets/physical.h"

namespace orrinth {
namespace {

using envtest::kPlainStar;
using envtest::plainbody;
using envtest::Record;
using envtest::shares;

// Mass goes through masstenths first, so the mass boundaries are tested in tenths. The two terms
// add: type 13 alone gives -2 and with mass 0.1 gives -3, while type 1 gives 1 and with mass 3
// gives 2.
TEST(AtmosMod, StarTypeAndMassTerms) {
    struct Case {
        int curtype;
        long double mass;
        int mod;
    };
    const Case cases[] = {
        {3, 1, 0},    {1, 1, 1},     {14, 1, 0},    {13, 1, -2},    {11, 1, -1}, {12, 1, -1},
        {5, 1, -1},   {6, 1, -1},    {7, 1, -1},    {10, 1, -1},    {2, 1, 0},   {3, 0.15L, -1},
        {3, 0.2L, 0}, {3, 2.05L, 0}, {3, 2.15L, 1}, {13, 0.1L, -3}, {1, 3, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(atmosmod(c.curtype, masstenths(c.mass)), c.mod) << c.curtype << " " << c.mass;
    }
}

// Expected gas name and share for one slot, in slot order.
struct Drawn {
    std::string gas;
    long double percent;
};

// The count is asserted first so a short list stops the test before gases is indexed past its end;
// want[n] is checked against slot n + 1, and shares are compared exactly.
void expectgases(const Record& r, const std::vector<Drawn>& want) {
    ASSERT_EQ(r.numgases, static_cast<int>(want.size()));
    for (std::size_t n = 0; n < want.size(); ++n) {
        EXPECT_EQ(r.gases[n + 1].gas, want[n].gas) << "slot " << n + 1;
        EXPECT_EQ(r.gases[n + 1].percent, want[n].percent) << "slot " << n + 1;
    }
}

// Returns the filled Record; the remaining() check makes any unused scripted roll a failure.
Record atmosphereof(const BodyInputs& in, std::vector<int> rolls,
                    const BodyRules& rules = kPlanetRules) {
    Dice dice = Dice::scripted(std::move(rolls));
    Record r;
    BodyOutputs out = r.out();
    atmosphere(dice, kPlainStar, rules, in, out);
    EXPECT_EQ(dice.remaining(), 0u);
    return r;
}

// plainbody with its zone replaced, for tests where the zone picks the table.
BodyInputs inzone(int classno, int zone) {
    BodyInputs in = plainbody(classno);
    in.zone = zone;
    return in;
}

// Slot 1 is filled beforehand so the test can see what atmosphere overwrites: the name becomes
// "None", the share keeps its old 7, and the empty dice prove nothing was rolled.
TEST(Atmosphere, ClassesDAndFHaveNone) {
    for (int classno : {kClassD, kClassF}) {
        Dice dice = Dice::scripted({});
        Record r;
        r.gases = envtest::gaslist({{"Argon", 7}});
        r.numgases = 1;
        BodyOutputs out = r.out();
        atmosphere(dice, kPlainStar, kPlanetRules, inzone(classno, 4), out);
        EXPECT_EQ(r.numgases, 0);
        EXPECT_EQ(r.gases[1].gas, "None");
        EXPECT_EQ(r.gases[1].percent, 7);  // no share is written
        // The slot list must keep at least kGasSlots entries even when no gas is drawn.
        EXPECT_GE(r.gases.size(), kGasSlots);
    }
}

// Empty scripted dice plus the remaining() check in atmosphereof prove class T rolls nothing.
TEST(Atmosphere, ClassTHasNoGasesAndNoRolls) {
    const Record r = atmosphereof(inzone(kClassT, 2), {});
    EXPECT_EQ(r.numgases, 0);
}

TEST(Atmosphere, ZoneFourRepeatMergesAndSlotOneIsSetTo60) {
    // Hydrogen 50, then Hydrogen again with 2d6+10 = 22: one slot, total 122.
    const Record r = atmosphereof(inzone(kClassG, 4), {3, 3, 5, 2, 2, 6, 6});
    expectgases(r, {{"Hydrogen", 60}});
}

TEST(Atmosphere, ZoneFourFirstShare60IsCompleteThenTracesFillTo100) {
    // A class J in zone 4 draws from the zone-4 table, not its fixed pair:
    // Helium 60 ends the major gases; six Neon traces of 6 and a seventh cut to 4.
    std::vector<int> rolls = {5, 5, 6};
    // Each trace takes three rolls. 60 plus six traces of 6 is 96, so the seventh 6 is cut to 4 to
    // reach 100.
    for (int n = 0; n < 7; ++n) rolls.insert(rolls.end(), {6, 6, 6});
    const Record r = atmosphereof(inzone(kClassJ, 4), rolls);
    expectgases(r, {{"Helium", 60},
                    {"Neon", 6},
                    {"Neon", 6},
                    {"Neon", 6},
                    {"Neon", 6},
                    {"Neon", 6},
                    {"Neon", 6},
                    {"Neon", 4}});
}

TEST(Atmosphere, GFourCodesThenTheFifthDrawReusesTheLastShare) {
    // 30, 15, 5 and 6 make 56 with k = 4; the fifth draw takes 6 again unrolled.
    std::vector<int> rolls = {1, 1, 3, 2, 3, 2, 3, 3, 3, 2, 3, 4, 4, 6, 5, 5};
    // Traces: six Argon of 6 (no division in zone 2), then one cut to 2.
    for (int n = 0; n < 7; ++n) rolls.insert(rolls.end(), {5, 6, 6});
    // Majors total 30 + 15 + 5 + 6 + 6 = 62; six Argon traces bring it to 98 and the seventh is
    // cut to 2.
    const Record r = atmosphereof(plainbody(kClassG), rolls);
    expectgases(r, {{"Carbon Dioxide", 30},
                    {"Argon", 15},
                    {"Nitrogen", 5},
                    {"Methane", 6},
                    {"Ammonia", 6},
                    {"Argon", 6},
                    {"Argon", 6},
                    {"Argon", 6},
                    {"Argon", 6},
                    {"Argon", 6},
                    {"Argon", 6},
                    {"Argon", 2}});
}

TEST(Atmosphere, GSlotOneFixUpLeavesTheListShortOf100) {
    // 50 and 12 (total 62): slot 1 becomes 48; traces fill only 38.
    std::vector<int> rolls = {1, 1, 5, 2, 3, 1, 1};
    for (int n = 0; n < 6; ++n) rolls.insert(rolls.end(), {5, 6, 6});
    rolls.insert(rolls.end(), {5, 6, 5});  // 5 is cut to the last 2
    const Record r = atmosphereof(plainbody(kClassG), rolls);
    // Two majors and seven traces make 9 slots. The trace room comes from the total before the
    // fix-up, 100 - 62 = 38, so the shares sum to 48 + 12 + 36 + 2 = 98.
    ASSERT_EQ(r.numgases, 9);
    EXPECT_EQ(r.gases[1].percent, 48);
    EXPECT_EQ(r.gases[2].percent, 12);
    EXPECT_EQ(r.gases[9].percent, 2);
    EXPECT_EQ(shares(r.gases, r.numgases), 98);
}

TEST(Atmosphere, FixedPairSecondShareIsCutTo100) {
    // Five rolls in all; Helium is cut so that 88 + 12 = 100.
    const Record r = atmosphereof(plainbody(kClassJ), {6, 6, 6, 5, 5});
    expectgases(r, {{"Hydrogen", 88}, {"Helium", 12}});
}

TEST(Atmosphere, FixedPairsOfLAndM) {
    // Class L uses five rolls and class M four for the same pair step.
    expectgases(atmosphereof(plainbody(kClassL), {6, 6, 6, 6, 6}), {{"Argon", 83}, {"Oxygen", 17}});
    expectgases(atmosphereof(plainbody(kClassM), {6, 6, 6, 6}), {{"Nitrogen", 77}, {"Oxygen", 23}});
}

TEST(Atmosphere, MoonMTraceTableSpellsFluorine) {
    struct Case {
        int classno;
        const BodyRules* rules;
        const char* gas;
    };
    // Only moon rules on class M give the "Fluorine" spelling; planet rules on M and moon rules on
    // L give "Flourine", and both spellings are pinned here.
    const Case cases[] = {{kClassM, &kMoonRules, "Fluorine"},
                          {kClassM, &kPlanetRules, "Flourine"},
                          {kClassL, &kMoonRules, "Flourine"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "class " << c.classno << (c.rules == &kMoonRules ? " moon" : " planet"));
        // Pair 67 + 17 (L: 68 + 17), a trace r2 = 5 of 6 / 100, then Neon fillers.
        std::vector<int> rolls =
            c.classno == kClassM ? std::vector<int>{1, 1, 1, 1} : std::vector<int>{1, 1, 1, 1, 1};
        // Rolls shared by every case: the trace rolls, then the Neon fillers.
        rolls.insert(rolls.end(), {1, 4, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6});
        const Record r = atmosphereof(plainbody(c.classno), rolls, *c.rules);
        EXPECT_EQ(r.gases[3].gas, c.gas);
        EXPECT_EQ(r.gases[3].percent, 6.0L / 100);
        // The fillers bring the total to exactly 100 despite the fractional trace.
        EXPECT_EQ(shares(r.gases, r.numgases), 100);
    }
}

TEST(Atmosphere, LongListsGrowBeyond29Gases) {
    // J pair 73 + 12, then 35 ammonia traces of 0.01 in zone 1, then Neon fillers.
    std::vector<int> rolls = {1, 1, 1, 1, 1};
    // 35 traces of three rolls each, then three Neon fillers.
    for (int n = 0; n < 35; ++n) rolls.insert(rolls.end(), {3, 3, 1});
    for (int n = 0; n < 3; ++n) rolls.insert(rolls.end(), {6, 6, 6});
    const Record r = atmosphereof(inzone(kClassJ, 1), rolls);
    // 2 pair slots + 35 traces + 3 fillers = 40, so the list must grow to at least 41 entries
    // because slot 0 is unused.
    ASSERT_EQ(r.numgases, 40);
    ASSERT_GE(r.gases.size(), 41u);
    // Slot 37 is the last Ammonia (2 + 35), and slot 40 the last filler.
    EXPECT_EQ(r.gases[37].gas, "Ammonia");
    EXPECT_EQ(r.gases[40].gas, "Neon");
    // Near rather than exact, because 35 additions of 0.01 in long double do not add up to an
    // exact 0.35.
    EXPECT_NEAR(static_cast<double>(shares(r.gases, r.numgases)), 100, 1e-12);
}

struct MajorCase {
    int classno;
    int zone;
    int r;  // 2d6 + atmosmod, atmosmod 0
    const char* gas;
};

TEST(MajorGases, TablesByClassAndZone) {
    const MajorCase cases[] = {
        {kClassH, 1, 2, "Nitrogen"},        {kClassH, 1, 3, "Nitrogen"},
        {kClassH, 1, 4, "Carbon Dioxide"},  {kClassK, 1, 7, "Carbon Dioxide"},
        {kClassK, 1, 9, "Sulfur Dioxide"},  {kClassH, 1, 10, "Argon"},
        {kClassH, 1, 11, "Fluorine"},       {kClassH, 1, 12, "Chlorine"},
        {kClassH, 2, 5, "Argon"},           {kClassK, 3, 9, "Fluorine"},
        {kClassK, 2, 10, "Chlorine"},       {kClassH, 3, 11, "Methane"},
        {kClassK, 2, 12, "Ammonia"},        {kClassY, 2, 3, "Carbon Dioxide"},
        {kClassY, 3, 5, "Carbon Monoxide"}, {kClassY, 1, 8, "Oxygen"},
        {kClassY, 2, 9, "Sulfur Dioxide"},  {kClassY, 2, 11, "Fluorine"},
        {kClassY, 2, 12, "Chlorine"},       {kClassG, 2, 4, "Carbon Dioxide"},
        {kClassG, 2, 5, "Argon"},           {kClassG, 2, 7, "Nitrogen"},
        {kClassG, 2, 9, "Methane"},         {kClassG, 2, 10, "Ammonia"},
        {kClassG, 4, 9, "Hydrogen"},        {kClassG, 4, 10, "Helium"}};
    // Each case splits r into two dice, e.g. r 11 becomes 5 then 6, and follows them with the 6
    // that gives the ending share of 60.
    for (const MajorCase& c : cases) {
        // A first share of 60 ends the major gases at once.
        const int first = c.r / 2;
        std::vector<int> rolls = {first, c.r - first, 6};
        for (int n = 0; n < 7; ++n) rolls.insert(rolls.end(), {6, 5, 6});  // Neon fillers
        const Record r = atmosphereof(inzone(c.classno, c.zone), rolls);
        EXPECT_EQ(r.gases[1].gas, c.gas) << c.classno << " zone " << c.zone << " r " << c.r;
    }
}

TEST(MajorGases, ModifiedRollsBeyondTheTableEnds) {
    // atmosmod -3 and +2 push 2d6 to -1 and 14; codes hold at 2 and 12.
    struct Case {
        MajorTable table;
        int mod;
        int die;
        const char* gas;
    };
    const Case cases[] = {{MajorTable::hk, -3, 1, "Nitrogen"},
                          {MajorTable::y, 2, 6, "Chlorine"},
                          {MajorTable::g, -3, 1, "Carbon Dioxide"},
                          {MajorTable::zone4, 2, 6, "Helium"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gas);
        // Thirty slots so that slot 1 onward is in range.
        std::vector<atmos> gases(30);
        int numgases = 0;
        GasDraw draw{gases, numgases};
        Dice dice = Dice::scripted({c.die, c.die, 6});
        majorgases(dice, draw, c.table, 2, c.mod);
        EXPECT_EQ(gases[1].gas, c.gas);
        EXPECT_EQ(numgases, 1);
    }
}

TEST(MajorGases, DifferentCodesOfOneGasAreNotMerged) {
    // H zone 1: codes 4 and 5 both name carbon dioxide.
    std::vector<atmos> gases(30);
    int numgases = 0;
    GasDraw draw{gases, numgases};
    // Code 4 draws 50, then code 5 draws 2d6+10 = 22; same gas, different codes, so two slots.
    Dice dice = Dice::scripted({2, 2, 5, 2, 3, 6, 6});
    majorgases(dice, draw, MajorTable::hk, 1, 0);
    EXPECT_EQ(numgases, 2);
    EXPECT_EQ(gases[1].gas, "Carbon Dioxide");
    EXPECT_EQ(gases[2].gas, "Carbon Dioxide");
    // Slot 1 ends at 60 minus slot 2's 22, while draw.total keeps the raw 50 + 22 = 72.
    EXPECT_EQ(gases[1].percent, 60 - 22);
    EXPECT_EQ(draw.total, 72);
}

// One trace draw: which divisions table, the fluorine spelling flag, zone, star curtype, the 2d6
// result r2, the expected name and the number of divisions.
struct TraceCase {
    TraceDivisions divisions;
    bool fluorine;
    int zone;
    int curtype;
    int r2;
    const char* gas;
    int divisions100;  // how many times the d6 is divided by 100
};

class TraceGases : public ::testing::TestWithParam<TraceCase> {};

// The draw starts at a total of 95, so after the trace the Argon filler's 6 is cut to whatever is
// left, and exactly two slots fill.
TEST_P(TraceGases, NameAndDivisions) {
    const TraceCase& c = GetParam();
    std::vector<atmos> gases(30);
    int numgases = 0;
    GasDraw draw{gases, numgases, 95};
    // r2 is split into two dice, e.g. 7 becomes 3 then 4.
    const int first = c.r2 / 2;
    // The trace under test (d6 = 3), then an Argon filler cut to what is left.
    Dice dice = Dice::scripted({first, c.r2 - first, 3, 5, 6, 6});
    tracegases(dice, draw, c.divisions, c.fluorine, c.zone, c.curtype);
    long double want = 3;
    // Expected share is 3 divided by 100 once per division, e.g. two divisions give 0.0003.
    for (int n = 0; n < c.divisions100; ++n) want /= 100;
    EXPECT_EQ(gases[1].gas, c.gas);
    EXPECT_EQ(gases[1].percent, want);
    EXPECT_EQ(numgases, 2);
    EXPECT_EQ(dice.remaining(), 0u);
}

// Short names so each table row fits on one line.
constexpr auto kStd = TraceDivisions::standard;
constexpr auto kL = TraceDivisions::l;
constexpr auto kM = TraceDivisions::m;

// Fixed r2 values under different zones, curtypes and tables show when a gas is divided: standard
// Ammonia is divided once in zone 1 and not in zone 2, and Water Vapour at curtype 6 is divided
// once in zone 2 and twice in zone 4.
INSTANTIATE_TEST_SUITE_P(
    Divisions, TraceGases,
    ::testing::Values(
        TraceCase{kStd, false, 2, 3, 2, "Nitrous Oxide", 0},
        TraceCase{kStd, false, 1, 3, 3, "Nitrous Oxide", 0},
        TraceCase{kStd, false, 1, 3, 4, "Chlorine", 0},
        TraceCase{kStd, false, 1, 3, 5, "Flourine", 0},
        TraceCase{kStd, false, 1, 3, 6, "Ammonia", 1},
        TraceCase{kStd, false, 2, 3, 6, "Ammonia", 0},
        TraceCase{kStd, false, 2, 3, 7, "Water Vapour", 0},
        TraceCase{kStd, false, 3, 3, 7, "Water Vapour", 1},
        TraceCase{kStd, false, 2, 6, 7, "Water Vapour", 1},
        TraceCase{kStd, false, 4, 6, 7, "Water Vapour", 2},
        TraceCase{kStd, false, 1, 3, 8, "Carbon Dioxide", 0},
        TraceCase{kStd, false, 1, 3, 9, "Sulfur Dioxide", 0},
        TraceCase{kStd, false, 1, 3, 10, "Methane", 1},
        TraceCase{kStd, false, 2, 3, 10, "Methane", 0},
        TraceCase{kStd, false, 1, 3, 11, "Argon", 0}, TraceCase{kStd, false, 1, 3, 12, "Neon", 0},
        TraceCase{kL, false, 2, 3, 4, "Chlorine", 1}, TraceCase{kL, false, 2, 3, 5, "Flourine", 1},
        TraceCase{kL, false, 2, 3, 6, "Ammonia", 0}, TraceCase{kL, false, 1, 3, 6, "Ammonia", 1},
        TraceCase{kL, false, 3, 6, 7, "Water Vapour", 2},
        TraceCase{kL, false, 2, 3, 9, "Sulfur Dioxide", 1},
        TraceCase{kL, false, 1, 3, 10, "Methane", 1},
        TraceCase{kL, false, 1, 3, 8, "Carbon Dioxide", 0},
        TraceCase{kM, false, 2, 3, 6, "Ammonia", 1}, TraceCase{kM, false, 1, 3, 6, "Ammonia", 1},
        TraceCase{kM, false, 2, 3, 5, "Flourine", 1}, TraceCase{kM, true, 2, 3, 5, "Fluorine", 1},
        TraceCase{kM, false, 3, 3, 7, "Water Vapour", 1},
        TraceCase{kM, false, 1, 3, 10, "Methane", 1}, TraceCase{kM, false, 1, 3, 11, "Argon", 0}));

// The total already stands at 100, so no dice are rolled and the count stays at 2.
TEST(TraceGases, NoneWhenTheMajorGasesReached100) {
    std::vector<atmos> gases(30);
    int numgases = 2;
    GasDraw draw{gases, numgases, 100};
    Dice dice = Dice::scripted({});
    tracegases(dice, draw, kStd, false, 2, 3);
    EXPECT_EQ(numgases, 2);
}

}  // namespace
}  // namespace orrinth
