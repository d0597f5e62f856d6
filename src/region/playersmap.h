#pragma once

#include "region/hexsummary.h"
#include "region/regionmap.h"

namespace orrinth {

// The map as its files are written for the players: the same hexes, names
// and zones, which hexes they visited, and none of the game master's notes.
RegionMap playersmap(const RegionMap& map);

// Whether the map's files show the hex's whole system: always for the game
// master, for the players only where they have been.
bool showswhole(const RegionMap& map, Hex hex);

// What the map's files may tell of an occupied hex: all of it when they show
// it whole, else its place, name and primary star alone (no seed either).
HexSummary shownsummary(const RegionMap& map, const HexSummary& hex);

// The hex's travel zone, none when unmarked.
TravelZone zoneat(const RegionMap& map, Hex hex);

// Whether any occupied hex of the map lies in a travel zone.
bool haszones(const RegionMap& map);

}  // namespace orrinth
