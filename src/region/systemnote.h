#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "planets/regionflags.h"
#include "readout/notebody.h"
#include "region/hexgrid.h"
#include "region/hexsummary.h"
#include "region/regionmap.h"

namespace orrinth {

// The files of a map's folder of notes beside the hexes' own.
inline constexpr std::string_view kIndexNote = "index.md";
inline constexpr std::string_view kMapPicture = "map.svg";

// What makes a note's system again, and where it lies.
struct NoteOrigin {
    std::uint64_t seed = 0;
    std::uint64_t again = 0;  // --continue
    RegionFlags flags{};
    bool namerolled = false;       // the seed rolls the name: the command needs no --name
    std::optional<MapSize> map{};  // on a map: the summary's hex is the system's place
    std::uint64_t mapseed = 0;
    bool decimalcomma = false;  // the numbers written with a comma: --decimal-comma
    // The map the note's hex lies on: its names, the hex's marks and neighbours,
    // and whom the note is written for. None: the note of a map by its request alone.
    const RegionMap* region = nullptr;
};

// "0104 Iiefc": the hex and the name made safe, so each hex's files have names
// of their own that stay inside the folder, whatever the name holds.
std::string hexfilestem(const HexSite& site);

// "orrinth-gen --seed 4699329673932938 --name Iiefc --core": the command that
// writes the system alone (readout/remakecommand.h).
std::string systemcommand(const NoteOrigin& origin, const std::string& name);

// The ticked boxes as their options name them: "core", "dark", "nova".
std::vector<std::string> flagwords(const RegionFlags& flags);

// "Sector of seed 7"
std::string maptitle(MapSize size, std::uint64_t seed);

// How far a hex's note looks for neighbours.
inline constexpr int kNoteReach = 2;

// A system's whole note: YAML front matter (name, seed, flags, hex, stars,
// planets, life, tags, ...) from its summary, then the body of
// readout/notebody.h linking `diagram`, a file beside the note, its numbers
// with the separator `origin` names. On a map's region, the names given, the
// game master's notes and travel zone under their own heading, and the systems
// within 1 and 2 parsecs. The players' note tells no seed and no command, and
// of a hex they have not visited only its place, name and primary star.
void appendsystemnote(std::string& out, const HexSummary& summary, const NoteOrigin& origin,
                      const NoteSystem& system, std::string_view diagram);

}  // namespace orrinth
