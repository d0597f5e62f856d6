#include "flow/generation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generationdiff.h"

namespace orrinth {
namespace {

// Requests that reach every part of a generation: a rolled name and a typed
// one, the boxes, a later press of "Continue", a decimal comma.
std::vector<GenerationRequest> requests() {
    std::vector<GenerationRequest> out;
    for (const std::uint64_t seed : {1ULL, 7ULL, 48ULL, 123456789ULL}) {
        out.push_back({seed, 0, std::nullopt, {}, {}});
        out.push_back({seed, 3, "Kalora", {true, false, true}, {","}});
    }
    return out;
}

TEST(Generation, TheSameRequestGivesTheSameGeneration) {
    for (const GenerationRequest& request : requests()) {
        SCOPED_TRACE("seed " + std::to_string(request.seed));
        const Generation a = generate(request);
        const Generation b = generate(request);
        EXPECT_EQ(differences(a, b), Parts{});
    }
    const Generation one = generate({1, 0, "Kalora", {}, {}});
    const Generation two = generate({2, 0, "Kalora", {}, {}});
    EXPECT_NE(one.texts, two.texts);
}

TEST(Generation, ATypedNameIsKeptUnchanged) {
    for (const std::string& name : std::initializer_list<std::string>{
             "", "Result Here", "Ωμέγα Κένταυρος", "نجم", "🌟{\\}", std::string(100000, 'x')}) {
        const Generation g = generatestars({3, 0, name, {}, {}});
        EXPECT_EQ(g.starname, name);
        EXPECT_EQ(g.summary.systype.substr(0, name.size()), name);
        EXPECT_EQ(g.sys.systemtype, g.summary.systype);
        ASSERT_TRUE(g.origin);
        EXPECT_FALSE(g.origin->namerolled);
    }
    const Generation rolled = generatestars({3, 0, std::nullopt, {}, {}});
    EXPECT_FALSE(rolled.starname.empty());
    ASSERT_TRUE(rolled.origin);
    EXPECT_TRUE(rolled.origin->namerolled);
}

// One batch's storage lent from system to system: passes of systems with more
// stars, slots past the count, moons and gases past theirs, the readout's
// working texts. What readers read of a system made there is the system made
// afresh; the texts, compared whole, hold whatever the readout read.
TEST(Generation, ASystemMadeInReusedStorageIsTheSystemMadeAfresh) {
    Generation out;
    GenerationScratch scratch;
    int afterlarger = 0;
    for (std::uint64_t seed = 0; seed < 300; ++seed) {
        GenerationRequest request{seed, seed % 4, std::nullopt, {}, {}};
        request.flags = {seed % 3 == 0, seed % 5 == 0, seed % 7 == 0};
        if (seed % 3 == 1) request.name = "Kalora";
        if (seed % 2 == 1) request.fmt.decimal = ",";
        const std::size_t held = out.passes.size();
        Dice dice = Dice::seeded(seed);
        generate(request, dice, out, scratch);
        afterlarger += held > out.passes.size();
        ASSERT_EQ(differences(readersview(out), readersview(generate(request))), Parts{})
            << "seed " << seed;
    }
    EXPECT_GT(afterlarger, 50);
}

// The texts are written from the finished records: the readout draws nothing,
// so the decimal separator cannot move a single roll.
TEST(Generation, TheReadoutDrawsNoDice) {
    int commas = 0;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const GenerationRequest point{
            seed, 0, std::nullopt, {seed % 2 == 0, seed % 3 == 0, false}, {"."}};
        GenerationRequest comma = point;
        comma.fmt.decimal = ",";
        Dice a = Dice::seeded(seed);
        Dice b = Dice::seeded(seed);
        const Generation withpoint = generate(point, a);
        const Generation withcomma = generate(comma, b);
        EXPECT_EQ(a.draws(), b.draws());
        EXPECT_EQ(a.reseeds(), b.reseeds());
        EXPECT_EQ(a.randrange(0, 1 << 30), b.randrange(0, 1 << 30));  // the same place
        commas += withpoint.texts != withcomma.texts;
    }
    EXPECT_EQ(commas, 60);  // the separator did reach every readout
}

// orrinth-gen --continue N rolls the planets of the Nth further press on these
// dice: a change here would change every continued system anyone noted down.
TEST(Generation, AgainSeedIsPinned) {
    struct Case {
        std::uint64_t seed, again, dice;
    };
    // seed, press, its dice
    constexpr Case kCases[] = {
        {42, 1, 0xc8ddbbbeab9cba1bULL},
        {42, 2, 0xfa797f03f3c87f80ULL},
        {0, 1, 0x2d0f28c7e7e786b2ULL},
        {123456789, 1000, 0x75e225260f6535feULL},
        {9007199254740991ULL, 7, 0x361954d31dc4d7b3ULL},
    };
    for (const Case& c : kCases) EXPECT_EQ(againseed(c.seed, c.again), c.dice) << c.seed;
}

// The stars as rolled: the readout writes their details, and each star's
// planets roll the system's Oort cloud anew.
StarSystem rolledstars(StarSystem sys) {
    for (starrec& star : sys.stars) star.details.clear();
    sys.oortcloud = OortCloud::standard;
    return sys;
}

// Each press of "Continue" rolls new planets, and a readout for every star,
// around the stars the system-type window showed; a later press depends only on the seed, its count
// and the boxes ticked for it, not on the presses before it, made in the same storage.
TEST(Generation, ALaterContinueDependsOnlyOnItsOwnCountAndBoxes) {
    const RegionFlags dark{false, true, false};
    int differs = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const GenerationRequest third{seed, 2, "Kalora", dark, {}};
        const Generation shown = generatestars(third);
        Generation out;
        GenerationScratch scratch;
        for (const GenerationRequest& press :
             {GenerationRequest{seed, 0, "Kalora", {}, {}},
              GenerationRequest{seed, 1, "Kalora", {true, true, true}, {}}, third}) {
            Dice dice = Dice::seeded(seed);
            generate(press, dice, out, scratch);
            EXPECT_EQ(out.summary, shown.summary);
            EXPECT_TRUE(rolledstars(out.sys) == rolledstars(shown.sys));
            ASSERT_EQ(out.passes.size(), static_cast<std::size_t>(shown.sys.numstars));
            for (int k = 1; k <= shown.sys.numstars; ++k)
                EXPECT_NE(out.planettexts[static_cast<std::size_t>(k)], "");
        }
        const Generation fresh = generate(third);
        EXPECT_EQ(differences(readersview(out), readersview(fresh)), Parts{});
        differs += generate({seed, 1, "Kalora", dark, {}}).texts != fresh.texts;
    }
    EXPECT_GT(differs, 20);  // some systems have no planets to change
}

}  // namespace
}  // namespace orrinth
