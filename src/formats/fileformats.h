#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace orrinth {

// Every kind of file the two programs write; orrinth-gen's writers and the
// windows' saves switch on it.
enum class FileFormat { text, rtf, json, svg, markdown, orrmap, png, t5, t5metadata, pdf };

// What one file of a format holds, which decides where several systems go.
enum class Holds {
    systems,  // one after another in one file
    one,      // one system, a picture: several go into a folder, a file each
    folder,   // a folder of files, notes with their pictures
    map,      // a map alone, without its systems: only --map or --from writes it
};

// The save dialogs, one a window: results, diagram, map.
enum class SaveDialog { none, readout, diagram, map };

// A type as one save dialog offers it.
struct DialogType {
    SaveDialog dialog = SaveDialog::none;
    std::string_view filter;  // exactly as the dialog shows it
    // A name ending in one of these is a file of the format, and a name ending
    // in none gets the first. None at all: the name is a folder.
    std::array<std::string_view, 2> extensions{};
    bool first = false;  // listed first, and what a name gets when nothing else says
};

struct FileFormatRow {
    FileFormat format;
    std::string_view name;  // the --format word; empty: orrinth-gen does not write it
    Holds holds;
    bool map;            // orrinth-gen --map writes a map in it
    DialogType system;   // a system from the results or diagram window
    DialogType mapfile;  // a map from the map window
};

std::span<const FileFormatRow> fileformats();
const FileFormatRow& fileformat(FileFormat format);
// Null for a word that is no --format.
const FileFormatRow* fileformatnamed(std::string_view name);

// How `dialog` offers the row's format; a type of no dialog when it does not.
const DialogType& dialogtype(const FileFormatRow& row, SaveDialog dialog);

// A format as one dialog offers it.
struct DialogOffer {
    const FileFormatRow* row;
    const DialogType* type;
};

// The types `dialog` lists, in its order: its first, then the table's order.
std::vector<DialogOffer> dialogoffers(SaveDialog dialog);

}  // namespace orrinth
