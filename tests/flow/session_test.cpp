/*
 * Tests the Session steps that drive a generation (engage, newgeneration, generateplanets,
 * continuegeneration and cancelgeneration) and what each leaves in the session's readout, current
 * and system state. wholegeneration flattens a full generation into one string, made of the system
 * type, the boxes and the combined results text, so that two sessions can be compared as a whole.
 * Equal seeds must give equal strings and different seeds different ones, and later Continue
 * presses must depend only on the seed, the press count and the ticks at that press.
 */
#include "flow/session.h"

#include <gtest/gtest.h>

#include <string>

namespace orrinth {
namespace {

// Everything a user sees of one generation.
std::string wholegeneration(Session& s) {
    // The steps run in this order: engage, then newgeneration for the stars and the summary, then
    // generateplanets before the results text is read.
    engage(s);
    const SystemSummary summary = newgeneration(s);
    generateplanets(s);
    std::string out = summary.systype;
    for (const std::string& box : summary.sys) out += "|" + box;
    return out + "|" + combinedtext(resultstexts(s));
}

TEST(Session, AMasterSeedRepeatsAWholeGeneration) {
    for (std::uint64_t seed : {1ULL, 7ULL, 123456789ULL}) {
        Session a(Dice::seeded(seed));
        Session b(Dice::seeded(seed));
        EXPECT_EQ(wholegeneration(a), wholegeneration(b));
    }
    Session c(Dice::seeded(1));
    Session d(Dice::seeded(2));
    // Seeds 1 and 2 are expected to differ, which checks that the seed reaches what the user sees.
    EXPECT_NE(wholegeneration(c), wholegeneration(d));
}

TEST(Session, ClockSeededGenerationsDiffer) {
    Session a(Dice::clock());
    Session b(Dice::clock());
    // Two sessions on Dice::clock made back to back are expected to get different seeds.
    EXPECT_NE(wholegeneration(a), wholegeneration(b));
}

TEST(Session, AcceptedNamesAreStoredUnchanged) {
    Session s(Dice::seeded(3));
    for (const std::string& name : std::initializer_list<std::string>{
             "", "Result Here", "Ωμέγα Κένταυρος", "نجم", "🌟{\\}", std::string(100000, 'x')}) {
        acceptname(s, name);
        EXPECT_EQ(s.readout.starname, name);
        // The system type starts with the accepted name. For the empty name the compared prefix is
        // empty.
        EXPECT_EQ(newgeneration(s).systype.substr(0, name.size()), name);
    }
}

TEST(Session, OpeningTheSystemWindowResetsTheReadoutState) {
    Session s(Dice::seeded(5));
    s.readout.planettext = "stale";
    s.readout.atmosline = "stale";
    s.readout.matmosline = "";
    s.cur.planetno = 9;
    s.sys.oortcloud = OortCloud::thick;
    // Every stale value set above is reset. The atmosphere lines become a single space rather than
    // empty, planet numbering restarts at 1 and the Oort cloud returns to standard.
    const SystemSummary summary = newgeneration(s);
    EXPECT_EQ(s.readout.planettext, "");
    EXPECT_EQ(s.readout.atmosline, " ");
    EXPECT_EQ(s.readout.matmosline, " ");
    EXPECT_EQ(s.cur.planetno, 1);
    EXPECT_EQ(s.sys.oortcloud, OortCloud::standard);
    EXPECT_EQ(s.sys.systemtype, summary.systype);
}

TEST(Session, ContinueAgainKeepsTheStarsAndReportsEveryStar) {
    Session s(Dice::seeded(11));
    acceptname(s, "Kalora");
    newgeneration(s);
    const StarSystem before = s.sys;
    int calls = 0;
    // The callback runs once per star, with k counting up from 1, after that star's text is stored
    // in planettexts[k] and while planettext is still empty.
    generateplanets(s, [&](int k, const Session& seen) {
        EXPECT_EQ(k, ++calls);
        // The star's readout is in its place before anyone looks.
        EXPECT_NE(seen.readout.planettexts[static_cast<std::size_t>(k)], "");
        EXPECT_EQ(seen.readout.planettext, "");
    });
    EXPECT_EQ(calls, s.sys.numstars);
    // A second generateplanets rolls again but keeps the same stars, compared by count and by
    // description.
    generateplanets(s);
    EXPECT_EQ(s.sys.numstars, before.numstars);
    for (int k = 1; k <= before.numstars; ++k) {
        EXPECT_EQ(s.sys.stars[static_cast<std::size_t>(k)].desc,
                  before.stars[static_cast<std::size_t>(k)].desc);
    }
}

// A later "Continue" restarts from the seed and its count: the planets of the
// third press are the same whatever was ticked at the first two.
TEST(Session, LaterContinuesDependOnlyOnSeedCountAndTicks) {
    // Press `n` with Dark ticked, after the presses `earlier` with their ticks.
    const auto press = [](std::uint64_t seed, const std::vector<RegionFlags>& earlier,
                          std::uint64_t n) {
        Session s(Dice::clock());
        // seedgeneration overrides the clock dice, so the outcome depends on the seed alone.
        seedgeneration(s, seed);
        acceptname(s, "Kalora");
        newgeneration(s);
        for (std::size_t n = 0; n < earlier.size(); ++n) {
            s.flags = earlier[n];
            // Each earlier press gets its own count, 0 and then 1, as a real sequence of presses
            // would.
            continuegeneration(s, n);
        }
        // Only darkregion, the second of the three flags, is ticked.
        s.flags = {false, true, false};
        continuegeneration(s, n);
        // origin->again holds the count of the latest press.
        EXPECT_EQ(s.origin->again, n);
        return combinedtext(resultstexts(s));
    };
    int differs = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        const std::string third = press(seed, {}, 2);
        EXPECT_EQ(press(seed, {{true, false, false}, {false, false, true}}, 2), third) << seed;
        EXPECT_EQ(press(seed, {{}, {true, true, true}}, 2), third) << seed;
        // Press 1 and press 2 are expected to differ for most seeds. More than 20 of the 40 must
        // differ.
        differs += press(seed, {}, 1) != third;  // each press rolls new planets
    }
    EXPECT_GT(differs, 20);  // some systems have no planets to change
}

TEST(Session, CancelClearsTheRunState) {
    Session s(Dice::seeded(13));
    newgeneration(s);
    s.flags = {true, true, true};
    generateplanets(s);
    cancelgeneration(s);
    // Cancel clears all three region flags, zeroes the current counters that generateplanets set
    // and leaves noplanets false.
    EXPECT_FALSE(s.flags.coreregion || s.flags.darkregion || s.flags.nearnova);
    EXPECT_EQ(s.cur.planetmod, 0);
    EXPECT_EQ(s.cur.curtype, 0);
    EXPECT_EQ(s.cur.numorbits, 0);
    EXPECT_EQ(s.readout.planettext, "");
    EXPECT_FALSE(s.sys.noplanets);
}

}  // namespace
}  // namespace orrinth
