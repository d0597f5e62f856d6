#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QDialog>
#include <QPointer>

#include "core/numformat.h"
#include "diagram/scene.h"
#include "region/regionmap.h"
#include "ui/mapdialogs.h"
#include "ui/mapedits.h"
#include "ui/mapsave.h"
#include "ui/opensystem.h"
#include "ui/printreadout.h"
#include "ui/resultswindow.h"
#include "ui/savereadout.h"
#include "ui/starnamewindow.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QUndoStack;

namespace orrinth {

class MapView;

// A map file read for the window, or why it holds none, as a sentence.
struct OpenedMap {
    std::optional<RegionMap> map;  // every hex summarised
    // The name's bytes when the window saves back to it (a kept map); none
    // for a map's JSON Lines, which Save writes as a kept map elsewhere.
    std::optional<std::string> file;
    QString error;
};

OpenedMap readMapFile(const std::string& path);

// Whether `path` names a map rather than a system: a kept map (.orrmap), or a
// plain file starting as a kept map or a map's JSON Lines do.
bool isMapFile(const std::string& path);

// A map of a region the game master keeps: its size, density, seed and boxes,
// the picture with each hex's summary, notes and zone under the mouse, a click
// opening the hex's system in a results window of its own; the names, the
// worlds renamed, notes, zones, visits, emptied and placed hexes, each edit
// undone and redone; Open, Save and Save As for the map file, "Save map…" and
// "Save players' map…" for what orrinth-gen --map writes, "Save booklet…" and
// "Print…" for its booklet.
class MapWindow : public QDialog {
    Q_OBJECT
  public:
    // A new map's seed is drawn by `seeds`; `fmt` writes the opened systems' numbers.
    // With `opened`, the window shows that map and belongs to its file.
    MapWindow(SeedDrawer seeds, NumFormat fmt, QWidget* parent = nullptr,
              std::optional<OpenedMap> opened = std::nullopt);

    // The dialogs behind the window's questions; tests replace them.
    void setSaveChooser(SaveChooser chooser) { chooser_ = std::move(chooser); }
    void setReplaceAsker(ReplaceAsker asker) { replaceAsker_ = std::move(asker); }
    void setFolderAsker(ReplaceAsker asker) { folderAsker_ = std::move(asker); }
    void setOpenChooser(OpenChooser chooser) { opener_ = std::move(chooser); }
    void setDiscardAsker(DiscardAsker asker) { discardAsker_ = std::move(asker); }
    void setMapAskers(MapAskers askers) { askers_ = std::move(askers); }
    void setPrintRunner(PrintRunner runner) { printRunner_ = std::move(runner); }
    // Tells what a save into a notes folder kept (edited notes); tests replace it.
    void setKeptTeller(std::function<void(QWidget*, const QString&)> teller) {
        keptTeller_ = std::move(teller);
    }

    // The map drawn now: as asked for, its occupied hexes, names and marks.
    const RegionMap& map() const { return map_; }
    const Scene& scene() const { return scene_; }
    // The kept map file's name (its bytes); none until opened from or saved as one.
    const std::optional<std::string>& mapFile() const { return file_; }
    // Edited since the map was drawn, opened or last saved.
    bool hasUnsavedEdits() const;
    QUndoStack& edits() { return *edits_; }
    // The hex the keys and the hex menu act on.
    std::optional<Hex> pickedHex() const { return picked_; }

  public slots:
    // The map of the controls as they are; a seed that is no number draws
    // nothing. A new map: unsaved edits are asked about first.
    void draw();
    // A new seed, then the map.
    void drawNewSeed();
    // The system of an occupied hex in a results window, or its window already
    // open brought to the front; nothing for an empty hex.
    void openHex(orrinth::Hex hex);
    void pickHex(orrinth::Hex hex);
    // Open… (Ctrl+O): asks for a map file, unsaved edits first.
    void openMap();
    // Opens the map saved in `path` (the name's bytes), or says why it cannot
    // and keeps the map shown. True when opened.
    bool openFile(const std::string& path);
    // Back into the map's file; without one, as saveAs. True when written.
    bool save();
    // Asks for a name and a format: a kept map, the picture, the JSON Lines
    // or a folder of notes.
    bool saveAs();
    void saveMap();
    // The players' half of the map: no seed, no note, unvisited systems hidden.
    void savePlayersMap();
    // The booklet of the map as shown (orrinth-gen --format pdf), on the
    // locale's paper; Print… prints it on the printer's.
    void saveBooklet();
    void print();
    void editNames();
    // The edits of the picked hex.
    void renameWorld();
    void editNotes();
    void setZone(orrinth::TravelZone zone);
    void toggleVisited();
    void emptyHex();
    void placeSystem();
    // Close, Escape and the close box: unsaved edits of the map are asked about,
    // then the hexes' windows close too, asking first where typed notes would be lost.
    void reject() override;

  signals:
    // A new results window for a hex's system is showing, beside the map (not
    // modal), released when it closes.
    void systemOpened(orrinth::ResultsWindow* window);

  private:
    void buildControls();
    void buildMenus();
    QMenu* hexMenu();
    void addZoomKeys();
    void showZoom(double zoom);
    std::optional<std::uint64_t> typedSeed() const;
    MapRequest typedRequest() const;
    void showRequest();
    void setMap(RegionMap map, std::optional<std::string> file);
    void showMap();
    void showTitle();
    void showHovered(Hex hex);
    QString tipLines(Hex hex) const;
    bool askToKeepEdits();
    bool writeMap(const QString& path, FileFormat format, const RegionMap& map);
    bool askAndWrite(const RegionMap& map, const QString& proposed, const QStringList& filters);
    void editHex(HexState after, const QString& text);
    HexSummary summarised(const HexSite& site) const;

    SeedDrawer seeds_;
    NumFormat fmt_;
    RegionMap map_;
    Scene scene_;
    std::optional<std::string> file_;  // the kept map file it belongs to
    std::optional<Hex> picked_;
    QUndoStack* edits_ = nullptr;
    SaveChooser chooser_ = mapDialogChooser();
    ReplaceAsker replaceAsker_ = replaceQuestion();
    ReplaceAsker folderAsker_ = intoFolderQuestion();
    OpenChooser opener_ = mapFileOpener();
    DiscardAsker discardAsker_ = discardQuestion();
    MapAskers askers_ = mapDialogs();
    PrintRunner printRunner_ = execPrintDialog();
    std::function<void(QWidget*, const QString&)> keptTeller_ = keptNotesMessage();
    QComboBox* size_ = nullptr;
    QComboBox* density_ = nullptr;
    QLineEdit* seed_ = nullptr;
    std::array<QCheckBox*, kRegionFlags.size()> boxes_{};
    QComboBox* zoom_ = nullptr;
    QLabel* status_ = nullptr;
    QString statusText_;  // what the status says when the mouse rests on no hex
    MapView* view_ = nullptr;
    QMenu* hexMenu_ = nullptr;
    std::vector<QPointer<ResultsWindow>> results_;  // the hexes' windows opened here
};

}  // namespace orrinth
