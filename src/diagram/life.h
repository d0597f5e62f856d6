#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"
#include "diagram/scene.h"
#include "readout/lifelevel.h"

namespace orrinth {

// Every code a legend explains, in the legend's order: the levels, then each
// degree of intellect.
inline constexpr std::array<LifeCode, 7> kLegendLife = {{
    {LifeLevel::none, 0},
    {LifeLevel::simple, 0},
    {LifeLevel::plants, 0},
    {LifeLevel::complex, 0},
    {LifeLevel::intellect, 1},
    {LifeLevel::intellect, 2},
    {LifeLevel::intellect, 3},
}};

// Where a code stands in kLegendLife.
std::size_t legendslot(LifeCode code);

// The readout's life text in a word or two: "Mammals I3" for
// "Mammals (Intellect 3+), flowering plants"; empty for no life.
std::string lifeword(std::string_view life);

// What a mark's title, a legend and a summary call a code:
// "Intellect (I1: Intellect 1+)" for the first degree of intellect.
std::string levelname(LifeCode code);

// Air people could breathe: nitrogen and oxygen both in it, oxygen pressing
// 100 to 500 millibars (Earth's: 210), and a surface of -20 to 45 degrees C.
bool breathable(const std::vector<atmos>& gases, int numgases, long double pressure, int surftemp);

template <typename Body>
bool breathable(const Body& b) {
    return breathable(b.gases, b.numgases, b.pressure, b.surftemp);
}

// The mark of a level around (cx, cy), about `size` from its centre to its
// tips: a hollow diamond, a triangle, a diamond, a star. None: nothing.
std::vector<Shape> lifemark(LifeLevel level, double cx, double cy, double size);

// The mark of breathable air: a blue ring.
Circle airmark(double cx, double cy, double r);

inline constexpr const char* kAirTitle = "Breathable air";

// A mark as a group of its own titled with what it means ("Complex life",
// "Breathable air"), for screen readers and for anyone reading the file.
Group markgroup(std::string title, std::vector<Shape> shapes);

}  // namespace orrinth
