#pragma once

#include <functional>
#include <optional>

#include <QString>

#include "ui/opensystem.h"
#include "ui/savereadout.h"

namespace orrinth {

// The three things "Save map…" writes: the picture, the JSON Lines, or a
// folder of notes (the chosen name is the folder, made if missing).
QString jsonLinesFilter();
QString notesFilter();
QStringList mapFilters();

using MapTarget = SaveTarget;

// A name ending in .svg, .jsonl or .json keeps it and gets that content; any
// other name gets the chosen filter's extension, or is the notes' folder.
MapTarget mapTarget(const SaveChoice& choice);

// Asks for a folder, opening in `start`. Nothing when cancelled. The window's
// real dialog is one such chooser; tests hand in their own.
using FolderChooser = std::function<std::optional<QString>(QWidget* parent, const QString& start)>;

FolderChooser folderDialogChooser();

// The save dialog of "Save map…": a file for the picture or the JSON Lines.
// Picking the notes' type hands over to `folders`, and so does a proposed
// folder (a name ending in a separator: one refused for the notes), so that a
// "No" goes back to the choice of folder, never to another type.
SaveChooser mapDialogChooser(FolderChooser folders = folderDialogChooser());

// The dialog behind the map window's Open…: a kept map or a map's JSON Lines.
OpenChooser mapFileOpener();

// Tells which notes a save into a folder kept as they were, the game master
// having edited them (`names`, a line each). Shown without blocking.
std::function<void(QWidget* parent, const QString& names)> keptNotesMessage();

// Asks whether to write a map's notes into `shown`, a folder that holds files
// already (files of the same names are replaced). Tests hand in their own.
ReplaceAsker intoFolderQuestion();

}  // namespace orrinth
