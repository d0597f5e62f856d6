/*
 * Finds a class letter's short description by a linear scan of kClassWords, returning an empty
 * view when no entry matches.
 */
#include "diagram/classwords.h"

#include <algorithm>

namespace orrinth {

std::string_view classwords(std::string_view letter) {
    const auto it = std::find_if(kClassWords.begin(), kClassWords.end(),
                                 [&](const ClassWord& c) { return c.letter == letter; });
    return it == kClassWords.end() ? std::string_view() : it->words;
}

}  // namespace orrinth
