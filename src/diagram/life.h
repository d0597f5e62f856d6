#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"
#include "diagram/scene.h"

namespace orrinth {

// How far life got, as the life table groups its outcomes: on its own (prebiotic
// molecules, unicellular life), plants (lichen, mosses, algae, plants), complex
// life, and complex life with intellect.
enum class LifeLevel { None, Simple, Plants, Complex, Intellect };
inline constexpr int kLifeLevels = 5;

LifeLevel lifelevel(std::string_view life);

// The readout's life text in a word or two: "Mammals I3" for
// "Mammals (Intellect 3+), flowering plants"; empty for no life.
std::string lifeword(std::string_view life);

// What the legend calls a level.
std::string_view levelname(LifeLevel level);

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
