// The map window's files: the kept map opened and saved, the picture, JSON
// Lines and notes written, for the game master or for the players.
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QUndoStack>

#include "diagram/svgwriter.h"
#include "files/leftoversweep.h"
#include "files/outputfolder.h"
#include "mapfile/keptmap.h"
#include "mapfile/mapread.h"
#include "mapfile/mapwriters.h"
#include "mapfile/notesfolder.h"
#include "region/mapnames.h"
#include "region/mapscene.h"
#include "region/playersmap.h"
#include "ui/fileerror.h"
#include "ui/folders.h"
#include "ui/look.h"
#include "ui/mapwindow.h"
#include "ui/safewrite.h"

namespace orrinth {

namespace {

bool endsWith(const std::string& path, std::string_view extension) {
    return QString::fromUtf8(path).endsWith(QLatin1String(extension), Qt::CaseInsensitive);
}

// A map's JSON Lines open with their header line.
bool isJsonLines(std::string_view bytes) {
    return bytes.substr(0, bytes.find('\n')).find("\"mapformat\"") != std::string_view::npos;
}

// Up to `limit` bytes and one more, so that a longer file shows as one; read
// a block at a time, since a map is far below the limit.
std::optional<std::string> readUpTo(const std::string& path, std::size_t limit) {
    std::ifstream in(std::filesystem::path(path), std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes;
    std::array<char, 65536> block{};
    while (bytes.size() <= limit && in) {
        const std::size_t want = std::min(block.size(), limit + 1 - bytes.size());
        in.read(block.data(), static_cast<std::streamsize>(want));
        bytes.append(block.data(), static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool isFolder(const std::string& path) {
    return QFileInfo(QFile::decodeName(QByteArray::fromStdString(path))).isDir();
}

QString proposedName(const MapRequest& map, const char* suffix = "") {
    return QStringLiteral("%1-seed%2%3")
        .arg(QLatin1String(mapshape(map.size).name.data(), mapshape(map.size).name.size()))
        .arg(map.seed)
        .arg(QLatin1String(suffix));
}

// The kept map's type first: Save As is for the map the window keeps.
QStringList keptFirst(QStringList filters) {
    const QString kept = dialogFilter(FileFormat::orrmap, SaveDialog::map);
    filters.removeAll(kept);
    filters.prepend(kept);
    return filters;
}

// A sector's systems take a moment to make: the mouse says so.
struct BusyCursor {
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace

// A system's lines may end in .jsonl too: what a file holds decides. Only a
// plain file is read to tell; a FIFO would wait for a writer.
bool isMapFile(const std::string& path) {
    if (endsWith(path, ".orrmap")) return true;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(std::filesystem::path(path), ec)) return false;
    const std::optional<std::string> start = readUpTo(path, 64);
    return start && (start->find("\"orrinthmap\"") != std::string::npos || isJsonLines(*start));
}

OpenedMap readMapFile(const std::string& path) {
    OpenedMap opened;
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::path(path), ec) &&
        !std::filesystem::is_regular_file(std::filesystem::path(path), ec)) {
        opened.error = QStringLiteral("It is not a file that holds a map.");
        return opened;
    }
    const std::optional<std::string> bytes = readUpTo(path, kMaxMapBytes);
    if (!bytes) {
        opened.error = sentence(std::strerror(errno));
        return opened;
    }
    if (isJsonLines(*bytes)) {
        MapRead read = readmap(*bytes);
        if (!read.map) {
            opened.error = sentence(read.error);
        } else {
            opened.map = std::move(read.map);
        }
        return opened;
    }
    KeptMapRead read = readkeptmap(*bytes);
    if (!read.map) {
        opened.error = sentence(read.error);
        return opened;
    }
    summarisemap(*read.map);
    opened.map = std::move(read.map);
    opened.file = path;
    return opened;
}

bool MapWindow::hasUnsavedEdits() const {
    return !edits_->isClean();
}

// "Subsector of seed 42 — reach.orrmap*": the map's title, its file, and a
// mark while there are edits that file does not hold.
void MapWindow::showTitle() {
    QString title = inTitle(QString::fromUtf8(maptitle(map_)));
    if (file_) title += QStringLiteral(" \u2014 ") + inTitle(shownPath(fileNameOf(*file_)));
    setWindowTitle(title + QStringLiteral("[*] - Orrinth Map"));
    setWindowModified(hasUnsavedEdits());
}

// True when the edits may go: saved, or discarded, or there were none.
bool MapWindow::askToKeepEdits() {
    if (!hasUnsavedEdits()) return true;
    const QString file = file_ ? shownPath(fileNameOf(*file_)) : QString();
    const QMessageBox::StandardButton answer = discardAsker_(this, file);
    if (answer == QMessageBox::Save) return save();
    return answer == QMessageBox::Discard;
}

void MapWindow::openMap() {
    const QString path = opener_(this, startFolder(FileKind::map));
    if (!path.isEmpty()) openFile(rawPath(path));
}

bool MapWindow::openFile(const std::string& path) {
    if (!askToKeepEdits()) return false;
    OpenedMap opened = [&] {
        const BusyCursor busy;
        return readMapFile(path);
    }();
    if (!opened.map) {
        showFileError(this, QStringLiteral("The map in %1 could not be opened."), path,
                      opened.error);
        return false;
    }
    rememberFolder(FileKind::map, path);
    setMap(std::move(*opened.map), std::move(opened.file));
    return true;
}

bool MapWindow::save() {
    if (file_) return writeMap(QString::fromUtf8(*file_), FileFormat::orrmap, map_);
    return saveAs();
}

bool MapWindow::saveAs() {
    QString proposed = QDir(startFolder(FileKind::map)).filePath(proposedName(map_.request));
    if (file_) {
        std::error_code ec;
        const std::filesystem::path whole = std::filesystem::absolute(*file_, ec);
        proposed = shownPath(ec ? *file_ : whole.string());
    }
    return askAndWrite(map_, proposed, keptFirst(mapFilters()));
}

void MapWindow::saveMap() {
    saveAs();
}

// No kept map: it would hold every seed.
void MapWindow::savePlayersMap() {
    QStringList filters = mapFilters();
    filters.removeAll(dialogFilter(FileFormat::orrmap, SaveDialog::map));
    const QString proposed =
        QDir(startFolder(FileKind::map)).filePath(proposedName(map_.request, "-players"));
    askAndWrite(playersmap(map_), proposed, filters);
}

bool MapWindow::askAndWrite(const RegionMap& map, const QString& proposed,
                            const QStringList& filters) {
    MapTarget target;
    const auto asker = [&](QWidget* parent, const QString& shown) {
        if (fileformat(target.format).holds != Holds::folder) return replaceAsker_(parent, shown);
        // As orrinth-gen --into-existing: an empty folder takes the notes unasked.
        const std::string path = rawPath(target.path);
        return !isFolder(path) || !holdsfiles(path) || folderAsker_(parent, shown);
    };
    const std::optional<SaveChoice> choice =
        confirmedChoice(this, proposed, filters, chooser_, asker, [&](const SaveChoice& c) {
            target = mapTarget(c);
            return target.path;
        });
    return choice && writeMap(target.path, target.format, map);
}

// A kept map of the window's own map becomes its file; every other is an export.
bool MapWindow::writeMap(const QString& shown, FileFormat format, const RegionMap& map) {
    const BusyCursor busy;
    const std::string path = rawPath(shown);
    if (format == FileFormat::markdown) {
        LeftoverSweep sweep;
        EditedNotes edited;
        if (const auto failure = writemapfolder(path, map, sweep, &edited)) {
            showFileError(this, QStringLiteral("The map's notes could not be written to %1."),
                          failure->path, QString::fromLocal8Bit(failure->reason));
            return false;
        }
        if (!edited.kept.empty()) {
            QStringList names;
            for (const std::string& name : edited.kept) names << QString::fromUtf8(name);
            keptTeller_(this, names.join(QLatin1Char('\n')));
        }
    } else {
        std::string bytes;
        if (format == FileFormat::orrmap) {
            bytes = keptmapbytes(map);
        } else if (format == FileFormat::svg) {
            bytes = writesvg(&map == &map_ ? scene_ : mapscene(map));
        } else {
            RegionMap copy = map;
            bytes = mapbytes(copy, mapjsonlines);
        }
        if (const auto reason = writeAtomically(path, QByteArray::fromStdString(bytes))) {
            showFileError(this, QStringLiteral("The map could not be saved to %1."), path, *reason);
            return false;
        }
    }
    rememberFolder(FileKind::map, path);
    if (format == FileFormat::orrmap && &map == &map_) {
        file_ = path;
        edits_->setClean();
        showTitle();
    }
    return true;
}

}  // namespace orrinth
