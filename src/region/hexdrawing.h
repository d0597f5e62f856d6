#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "diagram/scene.h"
#include "planets/regionflags.h"
#include "region/hexsummary.h"
#include "region/regionmap.h"

namespace orrinth {

// Star colours whose discs print as nearly the grey of another's carry a dot at
// their centre. Luma (Rec. 601, 0..255) of the discs: Red 137, Orange 170,
// Yellow 204, Blue-white 218, Yellow-white 230, White 245, Blue 175; Blue
// falls on Orange and Blue-white between Yellow and Yellow-white.
bool dottedstar(std::string_view colour);

// A hex the eye should find first on a large map: a world with breathable air,
// or life with intellect. Its name is bold, on a halo of paper.
bool standsout(const HexSummary& hex);

// A hex's name centred on (x, y), the baseline: at the text size, or smaller
// until it fits (in steps of a tenth of a pixel, as the picture writes sizes),
// and cut when even that is too wide. Standing out: bold, on a halo of paper.
Text hexname(std::string_view name, double x, double y, bool standout);

// How a map draws a star: the orbit diagram's disc, smaller.
double mapstarradius(const StarLook& look);

// The primary star's disc (and a phenomenon's dashed ring) at (x, y), then a
// small disc for each companion at its right.
std::vector<Shape> starmark(const std::vector<HexStar>& stars, double x, double y);

// The four small marks, each in its own place under the name.
std::vector<Shape> gasgiantmark(double x, double y);
std::vector<Shape> beltmark(double x, double y);

// The key values of a hex, one a line: its number, the command that makes its
// system alone, the stars, the planets, life, breathable worlds, the best world.
std::vector<std::string> hexfacts(const HexSummary& hex, MapSize size, const RegionFlags& flags);

// One occupied hex, titled "0101 Kalora", drawn around `centre`.
Group hexgroup(const HexSummary& hex, Point centre, MapSize size, const RegionFlags& flags);

// An occupied hex of `map` as its files' audience may see it, ringed when in
// a travel zone: the players' map shows an unvisited hex's star and name
// alone, and no command; the game master's note is among the GM's facts.
Group hexgroup(const RegionMap& map, const HexSummary& hex, Point centre);

// How far from a hex's centre its travel zone's ring runs.
inline constexpr double kZoneRing = 35;

}  // namespace orrinth
