/*
 * Keeps a RegionMap's hex and name edits undoable. hexState reads one hex's system and marks, and
 * setHexState writes them back while keeping map.hexes in hex order. HexEdit and NamesEdit read
 * the map's current state when they are built, so they must be built before the map changes. On
 * undo they put back that earlier state, on redo the new one, and after either they call
 * `changed`.
 */
#include "ui/mapedits.h"

#include <algorithm>

namespace orrinth {

HexState hexState(const RegionMap& map, Hex hex) {
    HexState state;
    // The hex is set first, so a hex with no marks still carries its number, which setHexState
    // reads back from marks.hex.
    state.marks.hex = hex;
    if (const HexSummary* system = hexat(map, hex)) state.system = *system;
    if (const HexMarks* marks = marksat(map, hex)) state.marks = *marks;
    return state;
}

void setHexState(RegionMap& map, const HexState& state) {
    const Hex hex = state.marks.hex;
    // This relies on map.hexes being sorted by hexbefore. `at` is the first entry not before
    // `hex`. For example, with 0101 and 0103 held, setting 0102 gives at = 0103, so a new system
    // is inserted before it.
    const auto at = std::find_if(map.hexes.begin(), map.hexes.end(),
                                 [&](const HexSummary& h) { return !hexbefore(h.site.hex, hex); });
    const bool there = at != map.hexes.end() && at->site.hex == hex;
    if (state.system && there) {
        *at = *state.system;
    } else if (state.system) {
        map.hexes.insert(at, *state.system);
    } else if (there) {
        map.hexes.erase(at);
    }
    HexMarks& marks = editmarks(map, hex);
    marks = state.marks;
    dropblankmarks(map);
}

// before_ is read from the map now, so the map must still hold the old state when the command is
// made.
HexEdit::HexEdit(RegionMap& map, HexState after, const QString& text, std::function<void()> changed)
    : QUndoCommand(text),
      map_(map),
      before_(hexState(map, after.marks.hex)),
      after_(std::move(after)),
      changed_(std::move(changed)) {}

void HexEdit::undo() {
    setHexState(map_, before_);
    changed_();
}

void HexEdit::redo() {
    setHexState(map_, after_);
    changed_();
}

// As with HexEdit, the old names are taken when the command is made.
NamesEdit::NamesEdit(RegionMap& map, MapNames after, std::function<void()> changed)
    : QUndoCommand(QStringLiteral("Names")),
      map_(map),
      before_(map.names),
      after_(std::move(after)),
      changed_(std::move(changed)) {}

void NamesEdit::undo() {
    map_.names = before_;
    changed_();
}

void NamesEdit::redo() {
    map_.names = after_;
    changed_();
}

}  // namespace orrinth
