#pragma once

#include <string>
#include <vector>

#include "diagram/scene.h"
#include "planets/regionflags.h"
#include "region/hexsummary.h"

namespace orrinth {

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

}  // namespace orrinth
