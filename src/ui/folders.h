#pragma once

#include <string>

#include <QString>

namespace orrinth {

// Kinds of file whose last folder is remembered apart.
enum class FileKind {
    readout,  // the results window's saves: text, RTF and systems
    system,   // systems opened or saved as .json
    picture,  // the diagram's pictures
    map,      // the map window's pictures, JSON Lines and folders of notes
};

// Where a dialog for that kind starts: the folder last used for it (kept across
// runs), else the Documents folder, else the home folder; never the program's.
QString startFolder(FileKind kind);

// A file of that kind was just opened or saved: its folder (from the name's
// bytes, relative names taken from the working folder) is remembered.
void rememberFolder(FileKind kind, const std::string& path);

}  // namespace orrinth
