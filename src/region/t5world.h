#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"
#include "planets/starpass.h"
#include "region/hexsummary.h"
#include "region/regionmap.h"

namespace orrinth {

// A hex's main world as the Second Survey codes it, for the T5 sector format.
// The main world is the summary's best world; nobody lives on it, so the
// starport and the social digits say so (X, 0, 0, 0, 0).
struct T5World {
    std::string uwp;      // "X867000-0"
    std::string remarks;  // trade codes and remarks, "Ga Ba"
    std::string pbg;      // population multiplier, belts, gas giants: "013"
    int worlds = 0;       // W: planets and belts, and the main world when it is a moon
    std::string stars;    // "G5 V M0 V"; phenomena the format has no code for left out
};

// A number as one eHex digit: 0-9, A-H, J-N, P-Z (no I or O); held to 0..33.
char ehex(int value);
inline constexpr int kUnknownDigit = 31;  // X: an eHex digit for what is not known

// The UWP's physical digits of one body, by the Second Survey's tables.
// Size from the diameter (Earth = 1) in bands of 1,600 km, F for anything larger.
int t5size(long double diameter);
// Atmosphere from the pressure and the gases: vacuum, trace, then by pressure
// band breathable or tainted, very dense breathable (D), exotic, corrosive,
// insidious.
int t5atmosphere(const BodyFields& body);
// Hydrographics in tenths of the surface; kUnknownDigit for liquids of no
// known extent.
int t5hydrographics(const BodyFields& body);

// The remarks an uninhabited main world of these digits earns, in the order
// the Second Survey lists them.
std::string t5remarks(int size, int atmosphere, int hydrographics, bool satellite, TravelZone zone);

// A star's type as the map names it ("G5 V dwarf", "Black Hole") in the
// format's notation, or empty when the format has no code for it.
std::string t5star(std::string_view type);

// The main world of a hex whose system left `passes`, summarised as `summary`.
T5World t5world(const HexSummary& summary, const std::vector<StarPass>& passes, TravelZone zone);

}  // namespace orrinth
