/*
 * Writes a map's Markdown notes folder. For each hex, a marked note and possibly an orbit SVG are
 * appended to one buffer, and their sizes are recorded so the hand-over can slice the buffer back
 * into files. NotesFolder merges each ".md" file with what the folder held and queues every file
 * in a ReplaceBatch. finishmapfolder then adds the map picture and places the files, and adds the
 * index note only after that succeeded. writemapnotes drives this on several threads;
 * writemapfolder opens the folder, checks which map owns it, then runs on one thread.
 */
#include "mapfile/notesfolder.h"

#include <vector>

#include "diagram/svgwriter.h"
#include "files/folderread.h"
#include "flow/diagramof.h"
#include "mapfile/mapowner.h"
#include "mapfile/mapwriters.h"
#include "mapfile/notemerge.h"
#include "mapfile/noteparts.h"
#include "region/mapindex.h"
#include "region/mapscene.h"
#include "region/playersmap.h"

namespace orrinth {

void appendnote(std::string& out, const Generation& g, const HexSummary& summary,
                const NoteOrigin& origin, std::string_view diagram) {
    const NoteSystem system{g.starname, g.sys, g.passes, g.texts.labels};
    // marknote wraps only what was appended from `start`, so earlier bytes in `out` are left
    // alone.
    const std::size_t start = out.size();
    appendsystemnote(out, summary, origin, system, diagram);
    marknote(out, start);
}

bool NotesFolder::add(std::string_view name, std::string_view bytes) {
    // A failure sticks: after the first one, every later add() is refused.
    if (failure_) return false;
    // Only notes are merged; other files are queued as given.
    if (!name.ends_with(".md")) return batch_.add(std::string(name), bytes);
    const FolderRead old = readinfolder(folder_, name);
    if (old.failure.error != 0) {
        failure_ = FolderFailure{folder_.pathof(name), reasonof(old.failure)};
        return false;
    }
    const MergedNote merged = mergenote(old.bytes, bytes, replaceedited_);
    // An edited note's name is pushed here and popped again when it is replaced anyway. That way
    // `kept_` lists only the notes left as they were.
    if (merged.edited) kept_.emplace_back(name);
    if (merged.kept) return true;
    if (merged.edited) kept_.pop_back();
    return batch_.add(std::string(name), merged.bytes);
}

std::optional<FolderFailure> NotesFolder::finish() {
    // The batch is finished even after a failure, so files already queued are put in place. The
    // recorded failure still takes precedence in what is returned.
    const bool placed = batch_.finish();
    if (failure_) return failure_;
    if (placed) return std::nullopt;
    return FolderFailure{batch_.where(), reasonof(batch_.failure())};
}

HexFileSizes appendhexfiles(std::string& out, const Generation& g, const RegionMap& region,
                            HexSummary& hex) {
    // The summary is rebuilt from the generated system, starting from the site the hex already
    // holds.
    hex = summarisehex(hex.site, g.sys, g.passes);
    const MapRequest& map = region.request;
    const NoteOrigin origin{.seed = hex.site.seed,
                            .flags = map.flags,
                            .map = map.size,
                            .mapseed = map.seed,
                            .region = &region};
    const std::size_t start = out.size();
    // The note links to the same "stem.svg" name that addhexfiles gives the diagram.
    appendnote(out, g, hex, origin, hexfilestem(hex.site) + ".svg");
    const std::size_t note = out.size() - start;
    // The orbit diagram shows the planets: none for a hex the players have not visited.
    // Its print layout is a note column's width, where the screen's labels shrink to dots.
    if (showswhole(region, hex.site.hex)) out += systemsvg(g, {}, DiagramLayout::print);
    // The diagram's size is 0 when it is not shown, and addhexfiles then adds no ".svg" file.
    return {note, out.size() - start - note};
}

bool addhexfiles(NotesFolder& files, const HexSite& site, HexFileSizes sizes,
                 std::string_view& made) {
    const std::string stem = hexfilestem(site);
    // On failure this returns before removing the prefix, so `made` still starts at this hex's
    // bytes.
    if (!files.add(stem + ".md", made.substr(0, sizes.note))) return false;
    if (sizes.diagram > 0 && !files.add(stem + ".svg", made.substr(sizes.note, sizes.diagram)))
        return false;
    made.remove_prefix(sizes.note + sizes.diagram);
    return true;
}

std::optional<FolderFailure> finishmapfolder(NotesFolder& files, const RegionMap& map) {
    files.add(kMapPicture, writesvg(mapscene(map)));  // nothing more once a file failed
    // The index is built only after every other file is in place, so it never links a note that is
    // missing.
    if (auto failure = files.finish()) return failure;
    std::string index;
    appendmapindex(index, map);
    marknote(index, 0);
    files.add(kIndexNote, index);
    return files.finish();
}

namespace {

// A hex's note and diagram, one after the other; their sizes wait for the hand-over.
class HexFilesWriter final : public MapWriter {
  public:
    // Each writer stores summaries in the shared `map_`, one index per thread, while reading only
    // `region_`, which is a copy no thread changes.
    HexFilesWriter(RegionMap& map, const RegionMap& region, std::vector<HexFileSizes>& sizes)
        : map_(map), region_(region), sizes_(sizes) {}
    void hex(std::size_t i, const Generation& g, std::string& out) override {
        sizes_[i] = appendhexfiles(out, g, region_, map_.hexes[i]);
    }

  private:
    RegionMap& map_;
    const RegionMap& region_;
    std::vector<HexFileSizes>& sizes_;
};

}  // namespace

std::optional<FolderFailure> writemapnotes(NotesFolder& files, RegionMap& map, unsigned jobs) {
    // Only the summaries wait for the end, for the index and the picture; each
    // hex's files go out as they are handed over, the note's size telling
    // where its picture starts.
    std::vector<HexFileSizes> sizes(map.hexes.size());
    // Each note reads its neighbours' names while other threads fill in summaries.
    const RegionMap region = map;
    const auto newwriter = [&] { return std::make_unique<HexFilesWriter>(map, region, sizes); };
    // Called once per item in hex order with that item's bytes. It walks the same hexrange as the
    // writers by using the same per-item count, and takes each hex's files off the front of
    // `made`.
    const auto add = [&](std::string_view made, std::uint64_t item) {
        const HexRange hexes = hexrange(map, item, kNotedHexesPerItem);
        for (std::size_t i = hexes.first; i < hexes.end; ++i) {
            if (!addhexfiles(files, map.hexes[i].site, sizes[i], made)) return false;
        }
        return true;
    };
    // The first output slot is empty because this writer writes no header or footer. The run's
    // result is not checked here; finishmapfolder reports the folder's failure.
    writemap(map, newwriter, {{}, add}, jobs, kNotedHexesPerItem);
    return finishmapfolder(files, map);
}

std::optional<FolderFailure> writemapfolder(const std::string& folder, RegionMap map,
                                            LeftoverSweep& sweep, EditedNotes* edited) {
    WriteFailure failure;
    const std::unique_ptr<OutputFolder> opened =
        openfolder(folder, MissingFolder::make, sweep, failure);
    if (!opened) return FolderFailure{folder, reasonof(failure)};
    // A non-empty result names the other map, and the folder is refused before anything is written
    // to it.
    if (const std::string other = othermapnotes(*opened, map); !other.empty())
        return FolderFailure{opened->pathof(kIndexNote),
                             "it is the index of another map's notes (" + other + ")"};
    // Edited notes are replaced only when `edited` is given and asks for it.
    NotesFolder files(*opened, sweep, edited != nullptr && edited->replace);
    std::optional<FolderFailure> written = writemapnotes(files, map, 1);
    // The list of kept notes is copied out even when writing failed.
    if (edited != nullptr) edited->kept = files.kept();
    return written;
}

}  // namespace orrinth
