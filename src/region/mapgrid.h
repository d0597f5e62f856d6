#pragma once

#include <array>
#include <optional>

#include "diagram/scene.h"
#include "region/hexgrid.h"
#include "region/regionmap.h"

namespace orrinth {

// Where the grid's top left corner lies in the picture.
struct GridOrigin {
    double left = 0;
    double top = 0;
};

double gridwidth(const MapShape& shape);
double gridheight(const MapShape& shape);

Point hexcentre(Hex hex, GridOrigin origin);

// The hex of the map whose outline holds `p`; none outside the grid.
std::optional<Hex> hexat(const MapShape& shape, GridOrigin origin, Point p);

// The six corners of the hex around `centre`, clockwise from its right corner.
std::array<Point, 6> hexcorners(Point centre);

// A block of a map's hexes: columns left.., rows top.., all from 1.
struct HexBox {
    int left = 1;
    int top = 1;
    int columns = 0;
    int rows = 0;
};

// Every hex of the map.
HexBox wholegrid(const MapShape& shape);
// The hexes of a sector's subsector 'A'..'P'.
HexBox subsectorbox(char letter);
bool inbox(const HexBox& box, Hex hex);

// Every hex's outline and number, and on a sector its subsectors: a large faint
// letter in each and a darker line along their borders.
Group gridgroup(const MapShape& shape, GridOrigin origin);
// The outlines and numbers of the hexes of `box` alone.
Group gridgroup(const HexBox& box, GridOrigin origin);

// A sector's subsector names, each under its letter, fitted to its width.
void subsectornames(Group& grid, GridOrigin origin, const MapNames& names);

}  // namespace orrinth
