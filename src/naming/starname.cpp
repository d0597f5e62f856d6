/*
 * Builds a star name from 3d4 picks, giving 3 to 12 letter picks. A pick is sometimes two letters,
 * because "q" is often followed by "u". The first pick is a capitalised initial and each later
 * pick appends a letter. The dice are reseeded before every pick's d100 category and again before
 * every later letter.
 */
#include "naming/starname.h"

#include <array>
#include <cctype>
#include <string_view>

namespace orrinth {

namespace {

constexpr std::array<std::string_view, 21> kConsonants = {"b", "c", "d", "f", "g", "h", "j",
                                                          "k", "l", "m", "n", "p", "q", "r",
                                                          "s", "t", "v", "w", "x", "y", "z"};
constexpr std::array<std::string_view, 5> kVowels = {"a", "e", "i", "o", "u"};
// Counted from 1, as dice.d(21) returns: b=1 ... p=12, q=13.
constexpr int kQ = 13;  // position of "q" among the consonants

std::string consonant(Dice& dice, bool& isq) {
    const int pos = dice.d(21);
    isq = pos == kQ;
    return std::string(kConsonants[static_cast<std::size_t>(pos - 1)]);
}

std::string vowel(Dice& dice) {
    return std::string(kVowels[static_cast<std::size_t>(dice.d(5) - 1)]);
}

// Category 1..80 gives a consonant, 81..95 a vowel and 96..100 "Y". A drawn "Q" becomes "Qu" on a
// d4 of 1..3.
std::string initial(Dice& dice, int category) {
    bool isq = false;
    std::string letter;
    if (category <= 80) {
        letter = consonant(dice, isq);
    } else if (category <= 95) {
        letter = vowel(dice);
    } else {
        letter = "y";
    }
    letter[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(letter[0])));
    if (letter == "Q" && dice.d(4) <= 3) letter = "Qu";
    return letter;
}

// At category 80 or below, a d4 of 4 gives a consonant and 1..3 give a vowel. Above 80, a d6 of 6
// gives a vowel and 1..5 give a consonant. The extra d4 for "qu" is rolled only when q came up.
std::string laterletter(Dice& dice, int category) {
    bool isq = false;
    std::string letter;
    if (category <= 80) {
        letter = dice.d(4) == 4 ? consonant(dice, isq) : vowel(dice);
    } else {
        letter = dice.d(6) == 6 ? vowel(dice) : consonant(dice, isq);
    }
    if (isq && dice.d(4) <= 3) letter = "qu";
    return letter;
}

}  // namespace

const std::string& makestarname(Dice& dice, std::string& starname, const NameProgress& progress) {
    dice.reseed();
    const int picks = dice.d(4) + dice.d(4) + dice.d(4);
    for (int i = 1; i <= picks; ++i) {
        dice.reseed();
        const int category = dice.d(100);
        if (i == 1) {
            starname = initial(dice, category);
            continue;
        }
        dice.reseed();
        starname += laterletter(dice, category);
        // The first pick is never reported, so the callback first sees the name at two picks.
        if (progress) progress(starname);
    }
    return starname;
}

}  // namespace orrinth
