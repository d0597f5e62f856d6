#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "region/density.h"
#include "region/hexgrid.h"

namespace orrinth {

// What a hex's number is drawn for; each purpose draws its own bits.
enum class HexPurpose : std::uint64_t { occupancy = 1, system = 2, name = 3 };

// The bits of one hex for one purpose, from the map seed S, the column c, the
// row r and the purpose p alone: f(f(f(S xor c) xor r) xor p), where f(x) is the
// first output of splitmix64 started at state x.
std::uint64_t hexbits(std::uint64_t mapseed, Hex hex, HexPurpose purpose);

// Whether the hex holds a system: u = (occupancy bits >> 11) / 2^53 is below the
// density's chance, compared exactly in whole numbers.
bool occupied(std::uint64_t mapseed, Hex hex, Density density);

// The system's seed, below 2^53: the system bits >> 11.
std::uint64_t hexseed(std::uint64_t mapseed, Hex hex);

// The star's name: the name generator on Dice::seeded(the name bits).
std::string hexname(std::uint64_t mapseed, Hex hex);

// An occupied hex and what makes its system: orrinth-gen --seed `seed` --name
// `name` with the map's check boxes.
struct HexSite {
    Hex hex;
    std::uint64_t seed = 0;
    std::string name;
};

// Every occupied hex of the map, column by column, each column from its top:
// the order of their numbers.
std::vector<HexSite> occupiedhexes(std::uint64_t mapseed, MapSize size, Density density);

}  // namespace orrinth
