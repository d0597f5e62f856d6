#pragma once

#include <compare>
#include <string_view>

namespace orrinth {

// How far life got, as the life table groups its outcomes: on its own (prebiotic
// molecules, unicellular life), plants (lichen, mosses, algae, plants), complex
// life, and complex life with intellect.
enum class LifeLevel { none, simple, plants, complex, intellect };
inline constexpr int kLifeLevels = 5;

// A body's life as a code: its level and, with intellect, the degree its
// outcome names (1 to 3; 0 below intellect). Ordered by level, then degree.
struct LifeCode {
    LifeLevel level = LifeLevel::none;
    int intellect = 0;
    auto operator<=>(const LifeCode&) const = default;
};

// The code of a body's life. The record keeps only the rolled outcome, so the
// code is that outcome's row, matched whole: "" (no body) and "None" have no
// life, and a text the life table never writes (a hand-edited saved system)
// counts as complex life without intellect.
LifeCode lifecode(std::string_view life);

}  // namespace orrinth
