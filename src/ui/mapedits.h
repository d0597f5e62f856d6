#pragma once

#include <functional>
#include <optional>

#include <QUndoCommand>

#include "region/regionmap.h"

namespace orrinth {

// One hex as the game master left it: its system (none: an empty hex) and
// what was written on it (blank: nothing).
struct HexState {
    std::optional<HexSummary> system;
    HexMarks marks;
};

HexState hexState(const RegionMap& map, Hex hex);
// Puts `state` on its hex, the hexes and marks kept in hex order.
void setHexState(RegionMap& map, const HexState& state);

// A game master's edit of the window's map: one hex, or the names. Each
// holds the map as it was and as it becomes; `changed` shows the map again.
class HexEdit : public QUndoCommand {
  public:
    HexEdit(RegionMap& map, HexState after, const QString& text, std::function<void()> changed);
    void undo() override;
    void redo() override;

  private:
    RegionMap& map_;
    HexState before_;
    HexState after_;
    std::function<void()> changed_;
};

class NamesEdit : public QUndoCommand {
  public:
    NamesEdit(RegionMap& map, MapNames after, std::function<void()> changed);
    void undo() override;
    void redo() override;

  private:
    RegionMap& map_;
    MapNames before_;
    MapNames after_;
    std::function<void()> changed_;
};

}  // namespace orrinth
