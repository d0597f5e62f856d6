/*
 * Derives all of a hex's randomness from the map seed and its column and row alone, so no hex's
 * result depends on another hex or on the order of the scan. hexbits mixes column, row and purpose
 * in turn through splitmix64. occupied, hexseed and hexname each draw a different purpose's bits.
 * occupiedhexes runs the density test over the grid and builds a HexSite for each hex that passes.
 */
#include "region/hexseeds.h"

#include "core/dice.h"
#include "naming/starname.h"

namespace orrinth {

namespace {

// Values below 2^53 are whole numbers a double holds exactly.
constexpr int kFractionBits = 53;

std::uint64_t firstoutput(std::uint64_t state) {
    return splitmix64(state);
}

}  // namespace

std::uint64_t hexbits(std::uint64_t mapseed, Hex hex, HexPurpose purpose) {
    // The column is mixed in before the row, each through a full splitmix64 step before the next
    // value is xored in.
    const std::uint64_t column = firstoutput(mapseed ^ static_cast<std::uint64_t>(hex.column));
    const std::uint64_t row = firstoutput(column ^ static_cast<std::uint64_t>(hex.row));
    return firstoutput(row ^ static_cast<std::uint64_t>(purpose));
}

bool occupied(std::uint64_t mapseed, Hex hex, Density density) {
    const DensityInfo& d = densityinfo(density);
    // The top 53 bits, a whole number in [0, 2^53).
    const std::uint64_t u = hexbits(mapseed, hex, HexPurpose::occupancy) >> (64 - kFractionBits);
    // u / 2^53 < numerator / denominator, without rounding: u * denominator
    // stays below 2^59 for every density.
    return u * d.denominator < (d.numerator << kFractionBits);
}

std::uint64_t hexseed(std::uint64_t mapseed, Hex hex) {
    return hexbits(mapseed, hex, HexPurpose::system) >> (64 - kFractionBits);
}

std::string hexname(std::uint64_t mapseed, Hex hex) {
    Dice dice = Dice::seeded(hexbits(mapseed, hex, HexPurpose::name));
    std::string name;
    makestarname(dice, name);
    return name;
}

std::vector<HexSite> occupiedhexes(std::uint64_t mapseed, MapSize size, Density density) {
    const MapShape& shape = mapshape(size);
    std::vector<HexSite> out;
    // Column outer, row inner, so the list comes out in hex-number order: 0101, 0102 .. 0110,
    // 0201.
    for (int column = 1; column <= shape.columns; ++column) {
        for (int row = 1; row <= shape.rows; ++row) {
            const Hex hex{column, row};
            if (!occupied(mapseed, hex, density)) continue;
            out.push_back({hex, hexseed(mapseed, hex), hexname(mapseed, hex)});
        }
    }
    return out;
}

}  // namespace orrinth
