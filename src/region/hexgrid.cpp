/*
 * Maps the two map sizes to their shape rows and turns a hex into its four-digit number and its
 * subsector letter. The shape table is indexed by size for drawing and searched by name for the
 * command-line choice.
 */
#include "region/hexgrid.h"

#include <algorithm>
#include <array>

namespace orrinth {

namespace {

// clang-format off
// size               name         title        columns  rows
constexpr std::array<MapShape, 2> kShapes = {{
    {MapSize::subsector, "subsector", "Subsector",  8,  10},
    {MapSize::sector,    "sector",    "Sector",    32,  40},
}};
// clang-format on

void twodigits(std::string& out, int value) {
    // Only the tens and units are written, so column 5 gives "05".
    out += static_cast<char>('0' + value / 10 % 10);
    out += static_cast<char>('0' + value % 10);
}

}  // namespace

const MapShape& mapshape(MapSize size) {
    // Any size other than sector falls to row 0, the subsector shape.
    return kShapes[size == MapSize::sector ? 1 : 0];
}

std::optional<MapSize> mapsizenamed(std::string_view name) {
    const auto it = std::find_if(kShapes.begin(), kShapes.end(),
                                 [&](const MapShape& s) { return s.name == name; });
    if (it == kShapes.end()) return std::nullopt;
    return it->size;
}

std::string hexcode(Hex hex) {
    std::string out;
    out.reserve(4);
    twodigits(out, hex.column);
    twodigits(out, hex.row);
    return out;
}

char subsectorof(Hex hex) {
    // Hex 1705: across (17 - 1) / 8 = 2, down (5 - 1) / 10 = 0, so 'C'; hex 3240: 3 and 3, 'A' +
    // 15 = 'P'.
    const int across = (hex.column - 1) / kSubsectorColumns;
    const int down = (hex.row - 1) / kSubsectorRows;
    return static_cast<char>('A' + down * kSubsectorsAcross + across);
}

}  // namespace orrinth
