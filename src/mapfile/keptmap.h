#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "region/regionmap.h"

namespace orrinth {

// The version of a kept map file (.orrmap).
inline constexpr int kKeptMapFormat = 1;

// A sector's every hex with a long note stays well below this; past it a text
// is no map file.
inline constexpr std::size_t kMaxKeptMapBytes = std::size_t{32} << 20;
// The longest note on one hex, in bytes.
inline constexpr std::size_t kMaxHexNoteBytes = std::size_t{64} << 10;

// The map file the game master keeps: UTF-8 JSON, one member per line, so two
// versions diff well. It holds the map's request and only what differs from
// the map its seed draws: the names given, the hexes renamed, emptied or
// placed, and the marks. The systems are remade from their seeds.
//
// {
//   "orrinthmap": 1,
//   "map": "sector",
//   "seed": 42,
//   "density": "standard",
//   "coreregion": false,
//   "darknebula": false,
//   "novaremnant": false,
//   "sectorname": "The Reach",
//   "subsectornames": {
//     "A": "Kalora Drift",
//     "C": "Vess"
//   },
//   "hexes": [
//     {"hex": "0304", "name": "New Hope"},
//     {"hex": "0506", "empty": true},
//     {"hex": "0708", "seed": 123, "name": "Placed"}
//   ],
//   "marks": [
//     {"hex": "0304", "note": "Pirates.", "zone": "amber", "visited": true},
//     {"hex": "0910", "zone": "red"}
//   ]
// }
//
// A member with nothing to say is left out: a map without edits is its
// request alone.
std::string keptmapbytes(const RegionMap& map);

// A kept map read back, or why the text holds none: one line for a person.
struct KeptMapRead {
    std::optional<RegionMap> map;  // each hex's site only; summarisemap() fills the rest
    std::string error;             // empty when `map` holds a value
};

KeptMapRead readkeptmap(std::string_view text);

// A kept map, or a map's JSON Lines as orrinth-gen --map ... --format json
// writes them (readmap), which hold no edits of hexes: the two files a map
// opens from.
KeptMapRead readanymap(std::string_view text);

// Every hex's summary, from its system made as the map makes it, one after
// another: what a map read from a file needs before it is drawn or listed.
void summarisemap(RegionMap& map);

}  // namespace orrinth
