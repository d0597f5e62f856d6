/*
 * Keeps one constant table of every file format: its --format word, what one of its files holds,
 * whether --map writes it, and how the system and map save dialogs offer it. All the lookups and
 * dialogoffers read only this table. Each row has one DialogType for a system's file and one for a
 * map's file, and each of those names at most one dialog. So dialogtype checks the system entry
 * first, then the map entry, and otherwise returns a type of no dialog.
 */
#include "formats/fileformats.h"

#include <algorithm>

namespace orrinth {

namespace {

using enum FileFormat;
using enum SaveDialog;
// Marks the type a dialog lists first, which a name with none of the listed extensions gets.
constexpr bool kFirst = true;

// clang-format off
//            format    --format    holds           --map  a system's file: dialog, filter, extensions, first
//                                                         a map's file: the same
constexpr std::array kFileFormats{
    FileFormatRow{text,     "text",     Holds::systems, true,  {readout, "Text files (*.txt)",       {".txt"},  kFirst},
                                                               {}},
    FileFormatRow{rtf,      "rtf",      Holds::systems, false, {readout, "Rich Text Format (*.rtf)", {".rtf"}},
                                                               {}},
    FileFormatRow{json,     "json",     Holds::systems, true,  {readout, "Orrinth system (*.json)",  {".json"}},
                                                               {map,     "JSON Lines (*.jsonl *.json)",  {".jsonl", ".json"}}},
    FileFormatRow{svg,      "svg",      Holds::one,     true,  {diagram, "SVG picture (*.svg)",      {".svg"},  kFirst},
                                                               {map,     "SVG picture (*.svg)",          {".svg"},  kFirst}},
    FileFormatRow{markdown, "markdown", Holds::folder,  true,  {},
                                                               {map,     "Folder of Markdown notes (*)", {}}},
    FileFormatRow{orrmap,   "orrmap",   Holds::map,     true,  {},
                                                               {map,     "Orrinth map (*.orrmap)",       {".orrmap"}}},
    FileFormatRow{png,      "",         Holds::one,     false, {diagram, "PNG picture (*.png)",      {".png"}},
                                                               {}},
    FileFormatRow{t5,       "t5",       Holds::map,     true,  {},
                                                               {}},
    FileFormatRow{t5metadata, "t5-metadata", Holds::map, true, {},
                                                               {}},
    FileFormatRow{pdf,      "pdf",      Holds::one,     true,  {},
                                                               {}},
};
// clang-format on

constexpr DialogType kNotOffered{};

}  // namespace

const DialogType& dialogtype(const FileFormatRow& row, SaveDialog dialog) {
    if (row.system.dialog == dialog) return row.system;
    return row.mapfile.dialog == dialog ? row.mapfile : kNotOffered;
}

std::span<const FileFormatRow> fileformats() {
    return kFileFormats;
}

// Each of the ten FileFormat values has a row in the table, so the search always finds one.
const FileFormatRow& fileformat(FileFormat format) {
    return *std::find_if(kFileFormats.begin(), kFileFormats.end(),
                         [&](const FileFormatRow& row) { return row.format == format; });
}

const FileFormatRow* fileformatnamed(std::string_view name) {
    // Refused first so that png's empty --format word never matches an empty argument.
    if (name.empty()) return nullptr;
    const auto* row = std::find_if(kFileFormats.begin(), kFileFormats.end(),
                                   [&](const FileFormatRow& r) { return r.name == name; });
    return row == kFileFormats.end() ? nullptr : row;
}

// Offers from two passes over the table: first the types marked first, then the rest, each pass in
// table order. For the map dialog that gives svg, then json, markdown and orrmap. For the readout
// dialog it gives text, then rtf and json.
std::vector<DialogOffer> dialogoffers(SaveDialog dialog) {
    std::vector<DialogOffer> offers;
    for (const bool first : {true, false}) {
        for (const FileFormatRow& row : kFileFormats) {
            const DialogType& type = dialogtype(row, dialog);
            // Rows the dialog does not offer come back as a type with dialog none, and this check
            // drops them in both passes.
            if (type.dialog != SaveDialog::none && type.first == first)
                offers.push_back({&row, &type});
        }
    }
    return offers;
}

}  // namespace orrinth
