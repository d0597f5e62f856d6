#pragma once

#include <array>
#include <string_view>

namespace orrinth {

// A class letter with the few words a player needs to know what it means.
struct ClassWord {
    std::string_view letter;
    std::string_view words;
};

// clang-format off
// Each class told by what its tables give it: D and F have no air and the
// least mass, G the lightest rock (ice), H the heaviest rock, J is the gas
// giant, L and M breathe argon or nitrogen with oxygen, T is a giant that
// gathered rings or moons, Y lies only in the hot zone. In the legend's order.
// letter  words
inline constexpr std::array<ClassWord, 10> kClassWords = {{
    {"D",  "planetoid, airless"},
    {"F",  "small, airless"},
    {"G",  "icy"},
    {"H",  "large rocky"},
    {"J",  "gas giant"},
    {"K",  "rocky"},
    {"L",  "argon-oxygen air"},
    {"M",  "nitrogen-oxygen air"},
    {"T",  "ringed giant"},
    {"Y",  "scorched"},
}};
// clang-format on

// The words of a class letter; empty for a letter not in the table.
std::string_view classwords(std::string_view letter);

}  // namespace orrinth
