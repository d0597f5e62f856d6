#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orrinth {

// The two maps: a subsector of 8 x 10 hexes, and a sector of 32 x 40 made of
// 16 subsectors lettered A to P, 4 across and 4 down. A subsector map is the
// area of its sector's subsector A, so both agree on every hex they share.
enum class MapSize { subsector, sector };

struct MapShape {
    MapSize size;
    std::string_view name;   // as --map takes it
    std::string_view title;  // in headings
    int columns;
    int rows;
};

inline constexpr int kSubsectorColumns = 8;
inline constexpr int kSubsectorRows = 10;
inline constexpr int kSubsectorsAcross = 4;

const MapShape& mapshape(MapSize size);
std::optional<MapSize> mapsizenamed(std::string_view name);

// A hex by its column and row, both from 1; column 1 is the left edge and row 1
// the top. Even columns sit half a hex lower than odd ones.
struct Hex {
    int column = 1;
    int row = 1;
    friend bool operator==(Hex, Hex) = default;
};

// "0101" .. "3240": the column and the row, two digits each.
std::string hexcode(Hex hex);

// 'A' for the top-left subsector of a sector, row by row to 'P'.
char subsectorof(Hex hex);

}  // namespace orrinth
