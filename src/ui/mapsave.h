#pragma once

#include <QString>

#include "ui/savereadout.h"

namespace orrinth {

// The three things "Save map…" writes: the picture, the JSON Lines, or a
// folder of notes (the chosen name is the folder, made if missing).
QString jsonlinesfilter();
QString notesfilter();
QStringList mapfilters();

enum class MapFormat { Svg, JsonLines, Notes };

struct MapTarget {
    QString path;
    MapFormat format = MapFormat::Svg;
};

// A name ending in .svg, .jsonl or .json keeps it and gets that content; any
// other name gets the chosen filter's extension, or is the notes' folder.
MapTarget maptarget(const SaveChoice& choice);

// Asks whether to write a map's notes into `shown`, a folder that holds files
// already (files of the same names are replaced). Tests hand in their own.
ReplaceAsker intofolderquestion();

}  // namespace orrinth
