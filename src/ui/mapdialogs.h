#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include <QString>

#include "region/regionmap.h"

class QWidget;

namespace orrinth {

// The questions the map window asks of the game master; each gives nothing
// when cancelled. The window's real dialogs are one set; tests hand in their own.
struct MapAskers {
    // A world's new name, from `current`.
    std::function<std::optional<QString>(QWidget* parent, const QString& current)> rename;
    // A hex's notes, free text over several lines, from `current`.
    std::function<std::optional<QString>(QWidget* parent, const QString& hex,
                                         const QString& current)>
        notes;
    // The seed and name of a system placed in the empty hex `hex`, from a
    // drawn seed; an empty name is rolled on the seed's dice.
    std::function<std::optional<HexSite>(QWidget* parent, Hex hex, std::uint64_t drawn)> place;
    // The names of the sector and its subsectors (a subsector map's is 'A').
    std::function<std::optional<MapNames>(QWidget* parent, const MapNames& current, MapSize size)>
        names;
};

MapAskers mapDialogs();

// Why a typed star name cannot be taken, or empty: as orrinth-gen --name.
QString worldNameProblem(const QString& name);

}  // namespace orrinth
