#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "region/hexsummary.h"
#include "region/maprequest.h"

namespace orrinth {

// A hex's travel zone, drawn as a ring the way sector maps draw them.
enum class TravelZone { none, amber, red };

// What the game master wrote on one hex, occupied or empty.
struct HexMarks {
    Hex hex;
    std::string note;  // free text, the GM's own; never in the players' files
    TravelZone zone = TravelZone::none;
    bool visited = false;  // the players have been there: their map shows its system

    bool blank() const { return note.empty() && zone == TravelZone::none && !visited; }
};

// The names the game master gave; empty where none was given.
inline constexpr int kSubsectorLetters = 16;  // 'A'..'P'; a subsector map is 'A'
struct MapNames {
    std::string sector;
    std::array<std::string, kSubsectorLetters> subsectors;

    const std::string& subsector(char letter) const { return subsectors.at(letter - 'A'); }
    std::string& subsector(char letter) { return subsectors.at(letter - 'A'); }
};

// Whom a map's files are written for: the game master sees everything; the
// players see each occupied hex's place, name and primary star, the whole
// system only where they have been, and never a seed, a command or a note.
enum class MapAudience { gm, players };

// A map as the game master keeps it: how it was asked for, the names given,
// each occupied hex in the order of its number with its seed, name and the
// summary the picture, the listing and the notes show, and the marks on hexes.
// A hex's site is the drawn one unless the GM renamed, emptied or placed it.
struct RegionMap {
    MapRequest request;
    MapNames names;
    std::vector<HexSummary> hexes;
    std::vector<HexMarks> marks;  // in the order of the hex numbers, none blank
    // How its files are written, kept in no file: for whom, and how far the
    // text listing lists each hex's neighbours (0: not at all).
    MapAudience audience = MapAudience::gm;
    int reach = 0;
};

// A hex's summary from its system, which only the caller can make.
using HexSummariser = std::function<HexSummary(const HexSite& site)>;

// The map of `request`: its occupied hexes with their seeds and names from the
// map seed, each summarised by `summarise`. Without one each summary holds its
// hex, seed and name only, to be filled in as the hexes' systems are made.
RegionMap regionmap(const MapRequest& request, const HexSummariser& summarise = {});

// The marks on `hex`, or null when it has none.
const HexMarks* marksat(const RegionMap& map, Hex hex);
// The marks on `hex`, made blank when it had none; kept in hex order.
HexMarks& editmarks(RegionMap& map, Hex hex);
// Drops the blank marks an edit left behind.
void dropblankmarks(RegionMap& map);

// The occupied hex `hex`, or null when it is empty.
const HexSummary* hexat(const RegionMap& map, Hex hex);

// Hexes of one map are in the order of their numbers: column, then row.
inline bool hexbefore(Hex a, Hex b) {
    return a.column != b.column ? a.column < b.column : a.row < b.row;
}

// Why a name given to a sector or subsector cannot be taken, opening with
// `subject`, or empty: it must hold a character and no line break, and be
// no longer than a star's name.
std::string mapnameproblem(std::string_view name, std::string_view subject);

}  // namespace orrinth
