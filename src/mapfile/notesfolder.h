#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/leftoversweep.h"
#include "files/outputfolder.h"
#include "files/replacebatch.h"
#include "flow/generation.h"
#include "region/hexseeds.h"
#include "region/hexsummary.h"
#include "region/maprequest.h"
#include "region/regionmap.h"
#include "region/systemnote.h"

namespace orrinth {

// A file of a folder that could not be written, and the system's reason.
struct FolderFailure {
    std::string path;
    std::string reason;
};

// The note of a system, with the summary made of it, linking `diagram`; what
// Orrinth writes in it between markers (mapfile/noteparts.h).
void appendnote(std::string& out, const Generation& g, const HexSummary& summary,
                const NoteOrigin& origin, std::string_view diagram);

// The notes of a re-run whose generated part the game master edited.
struct EditedNotes {
    bool replace = false;           // replaced all the same (--replace-edited)
    std::vector<std::string> kept;  // the file names of those left as they were, in order
};

// Each file of an open folder by its name, put in place by finish(). A note
// (".md") goes in merged with the file it replaces (mapfile/notemerge.h): the
// game master's words outside its markers stay, an edited one stays whole.
class NotesFolder {
  public:
    NotesFolder(const OutputFolder& folder, LeftoverSweep& sweep, bool replaceedited = false)
        : folder_(folder), batch_(sweep, folder), replaceedited_(replaceedited) {}

    // False once a file has failed: the folder takes no more.
    bool add(std::string_view name, std::string_view bytes);
    // Puts the files still waiting in place; the first failure, if any.
    std::optional<FolderFailure> finish();

    const OutputFolder& folder() const { return folder_; }
    // The notes kept as they were, the game master having edited them.
    const std::vector<std::string>& kept() const { return kept_; }

  private:
    const OutputFolder& folder_;
    ReplaceBatch batch_;
    bool replaceedited_;
    std::vector<std::string> kept_;
    std::optional<FolderFailure> failure_;
};

// Where a hex's note ends and its orbit diagram in the bytes made for it.
struct HexFileSizes {
    std::size_t note = 0;
    std::size_t diagram = 0;
};

// The note ("0104 Iiefc.md") and orbit diagram ("0104 Iiefc.svg") of the hex,
// whose system is `g`, one after the other at the end of `out`; `hex`, which
// holds the hex's site, gets its summary, for the index and the map picture.
// `region` is the map the hex lies on (its names, marks, neighbours and
// audience), none of it changed while the note is written; a hex its players
// have not visited gets no diagram (size 0).
HexFileSizes appendhexfiles(std::string& out, const Generation& g, const RegionMap& region,
                            HexSummary& hex);

// The hex's two files from the front of `made`, which loses them.
bool addhexfiles(NotesFolder& files, const HexSite& site, HexFileSizes sizes,
                 std::string_view& made);

// Once every hex's files are added: the map picture, all of them in place,
// then the index note. A folder with an index holds every note it links; a
// failed folder keeps the files already in place and gets no index.
// Whether the folder holds another map's notes is for the caller to ask
// first (mapfile/mapowner.h).
std::optional<FolderFailure> finishmapfolder(NotesFolder& files, const RegionMap& map);

// A hex's note and picture weigh about 40 KB: a handful of hexes per hand-over.
inline constexpr std::uint64_t kNotedHexesPerItem = 4;

// A map's notes into `files`: every hex's note and orbit diagram made on `jobs`
// threads and added as they come in the order of the hex numbers, then
// finishmapfolder(). `map` gets its hexes' summaries.
std::optional<FolderFailure> writemapnotes(NotesFolder& files, RegionMap& map, unsigned jobs);

// A map's whole folder of notes, made on the calling thread: the files of
// orrinth-gen --map ... --format markdown --output `folder` --into-existing
// (made when missing; its parent must be there). A folder holding another
// map's notes is refused before anything is written. The notes the game
// master edited are kept, or replaced as `edited` asks, and listed in it.
std::optional<FolderFailure> writemapfolder(const std::string& folder, RegionMap map,
                                            LeftoverSweep& sweep, EditedNotes* edited = nullptr);

}  // namespace orrinth
