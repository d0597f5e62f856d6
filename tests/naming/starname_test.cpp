#include "naming/starname.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace orrinth {
namespace {

TEST(StarName, BuildsEachPickFromItsRollsWithEveryReseed) {
    // picks 1+1+1 = 3; "Q" initial that becomes "Qu"; a vowel; a "q" that stays "q".
    Dice dice = Dice::scripted({1, 1, 1,         // d4 + d4 + d4
                                10, 13, 1,       // c, consonant 13 "Q", d4 1..3 -> "Qu"
                                50, 2, 1,        // c 1..80, d4 not 4 -> vowel "a"
                                90, 1, 13, 4});  // c 81..100, d6 not 6 -> consonant "q", d4 4
    std::vector<std::string> shown;
    std::string name = "Old name";
    makestarname(dice, name, [&](const std::string& n) { shown.push_back(n); });
    EXPECT_EQ(name, "Quaq");
    EXPECT_EQ(shown, (std::vector<std::string>{"Qua", "Quaq"}));
    // One before the count, one per pick, and a second one for every pick after the first.
    EXPECT_EQ(dice.reseeds(), 1u + 3u + 2u);
    EXPECT_EQ(dice.remaining(), 0u);
}

TEST(StarName, InitialAndLaterLettersFollowTheirTables) {
    struct Case {
        std::vector<int> rolls;  // after the three count dice (1,1,1) come three picks
        const char* expected;
    };
    const Case cases[] = {
        // initial y on 96..100; later consonant on d4 = 4; later vowel on d6 = 6
        {{100, 40, 4, 21, 81, 6, 5}, "Yzu"},
        // initial vowel on 81..95, upper case; "Q" stays "Q" on d4 = 4; later "q" -> "qu"
        {{95, 3, 80, 4, 13, 3, 1, 1, 2}, "Ique"},
        {{80, 13, 4, 1, 3, 4, 81, 5, 1}, "Qob"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        std::vector<int> rolls = {1, 1, 1};
        rolls.insert(rolls.end(), c.rolls.begin(), c.rolls.end());
        Dice dice = Dice::scripted(rolls);
        std::string name;
        makestarname(dice, name);
        EXPECT_EQ(name, c.expected);
        EXPECT_EQ(dice.remaining(), 0u) << c.expected;
    }
}

TEST(StarName, SeededNamesKeepTheirShape) {
    Dice dice = Dice::seeded(2024);
    std::string name;
    for (int i = 0; i < 3000; ++i) {
        makestarname(dice, name);
        ASSERT_GE(name.size(), 3u);
        ASSERT_LE(name.size(), 24u);
        ASSERT_TRUE(std::isupper(static_cast<unsigned char>(name[0]))) << name;
        for (std::size_t j = 1; j < name.size(); ++j) {
            ASSERT_TRUE(std::islower(static_cast<unsigned char>(name[j]))) << name;
        }
        // An added "u" follows only a "q".
        ASSERT_EQ(name.find("Q"), name[0] == 'Q' ? 0u : std::string::npos) << name;
    }
}

}  // namespace
}  // namespace orrinth
