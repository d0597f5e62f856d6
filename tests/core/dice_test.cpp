/*
 * Checks that Dice keeps its draws in range, rejects an empty range, and gives a fixed, repeatable
 * sequence for a seed, even across reseeds. It also checks that clock reseeds in quick succession
 * differ, and that the scripted and byte-stream sources stand in for the engine. Each test builds
 * its Dice through one of the named factories and then reads it only through randrange, d and
 * roll.
 */
#include "core/dice.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace orrinth {
namespace {

TEST(Dice, RandrangeStaysInsideItsBounds) {
    Dice dice = Dice::seeded(1);
    std::set<int> seen;
    for (int i = 0; i < 6000; ++i) {
        // randrange takes a half-open range, so (1, 7) must give 1 through 6 and (1, 2) only 1.
        // The set size after the loop then shows that each of the six faces came up.
        const int r = dice.randrange(1, 7);
        ASSERT_GE(r, 1);
        ASSERT_LE(r, 6);
        seen.insert(r);
        ASSERT_EQ(dice.randrange(1, 2), 1);
        const int p = dice.d(100);
        ASSERT_TRUE(p >= 1 && p <= 100);
    }
    EXPECT_EQ(seen.size(), 6u);
}

TEST(Dice, RejectsAnEmptyRange) {
    Dice dice = Dice::seeded(1);
    // A half-open range with equal ends holds no value, so randrange(3, 3) must throw instead of
    // returning.
    EXPECT_THROW(dice.randrange(3, 3), std::invalid_argument);
}

// Pins the engine and the bounded mapping: a change of either shows here at once.
TEST(Dice, FirstRollsOfAKnownSeedArePinned) {
    Dice dice = Dice::seeded(7);
    std::vector<int> rolls;
    for (int i = 0; i < 12; ++i) rolls.push_back(dice.d(6));
    // The reseed between the two loops is part of the pinned sequence: the four d(100) values are
    // drawn after it.
    dice.reseed();
    for (int i = 0; i < 4; ++i) rolls.push_back(dice.d(100));
    EXPECT_EQ(rolls, (std::vector<int>{6, 6, 6, 2, 2, 6, 4, 4, 5, 1, 3, 5, 63, 83, 89, 13}));
}

TEST(Dice, MasterSeedRepeatsAcrossReseeds) {
    Dice a = Dice::seeded(123456789);
    Dice b = Dice::seeded(123456789);
    for (int i = 0; i < 200; ++i) {
        // Both dice reseed at the same draws (i = 0, 7, 14, ...), so equal results show that
        // reseeding from a master seed is itself deterministic.
        if (i % 7 == 0) {
            a.reseed();
            b.reseed();
        }
        ASSERT_EQ(a.roll(3, 6), b.roll(3, 6));
    }
}

// A bare clock reseed inside one tick would restart the same sequence and repeat
// letters of a name; the counter mixed into the clock source prevents it.
TEST(Dice, BackToBackClockReseedsGiveDifferentSequences) {
    Dice dice = Dice::clock();
    std::set<std::vector<int>> sequences;
    for (int i = 0; i < 50; ++i) {
        dice.reseed();
        std::vector<int> seq;
        for (int j = 0; j < 8; ++j) seq.push_back(dice.d(100));
        sequences.insert(seq);
    }
    // All 50 eight-roll sequences must be distinct, one per reseed.
    EXPECT_EQ(sequences.size(), 50u);
}

TEST(Dice, ScriptedRollsComeInOrderAndCountReseeds) {
    // Scripted values are taken one per die: roll(2, 6) uses 3 and 4 for 7, then d(6) takes 5 and
    // d(100) takes 100. That makes draws 4 and remaining 0, while reseed only adds to its own
    // count.
    Dice dice = Dice::scripted({3, 4, 5, 100});
    dice.reseed();
    EXPECT_EQ(dice.roll(2, 6), 7);
    dice.reseed();
    EXPECT_EQ(dice.d(6), 5);
    EXPECT_EQ(dice.d(100), 100);
    EXPECT_EQ(dice.reseeds(), 2u);
    EXPECT_EQ(dice.draws(), 4u);
    EXPECT_EQ(dice.remaining(), 0u);
}

TEST(Dice, ScriptedRollOutsideTheRangeOrPastTheEndFailsLoudly) {
    Dice wrong = Dice::scripted({7});
    // 7 is above d(6), 0 is below it, and an empty script has nothing to give; each must throw
    // ScriptError.
    EXPECT_THROW(wrong.d(6), ScriptError);
    Dice zero = Dice::scripted({0});
    EXPECT_THROW(zero.d(6), ScriptError);
    Dice empty = Dice::scripted({});
    EXPECT_THROW(empty.d(6), ScriptError);
}

TEST(Dice, ByteStreamFoldsEveryRollIntoItsRange) {
    Dice dice = Dice::frombytes({0xff, 0xff, 0x00, 0x05, 0x12});
    // The expected values show each roll reading up to two bytes, high byte first, and folding the
    // result by modulo. 0xffff = 65535 and 65535 % 6 = 3 give d(6) = 4. 0x0005 gives randrange(3,
    // 5) = 3 + 5 % 2 = 4. The lone 0x12 = 18 gives d(100) = 19.
    EXPECT_EQ(dice.d(6), 1 + 0xffff % 6);
    EXPECT_EQ(dice.randrange(3, 5), 3 + 5 % 2);
    EXPECT_EQ(dice.d(100), 1 + 0x12 % 100);
    EXPECT_EQ(dice.d(6), 1);  // the bytes ran out
}

}  // namespace
}  // namespace orrinth
