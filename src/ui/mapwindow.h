#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include <QDialog>
#include <QPointer>

#include "core/numformat.h"
#include "diagram/scene.h"
#include "region/regionmap.h"
#include "ui/mapsave.h"
#include "ui/savereadout.h"
#include "ui/starnamewindow.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace orrinth {

class MapView;
class ResultsWindow;

// A map of a region: its size, density, seed and boxes, the picture with each
// occupied hex's summary under the mouse, a click opening the hex's system in
// a results window of its own, and "Save map…" for what orrinth-gen --map writes.
class MapWindow : public QDialog {
    Q_OBJECT
  public:
    // A new map's seed is drawn by `seeds`; `fmt` writes the opened systems' numbers.
    MapWindow(SeedDrawer seeds, NumFormat fmt, QWidget* parent = nullptr);

    // The dialogs behind "Save map…"; tests replace them.
    void setSaveChooser(SaveChooser chooser) { chooser_ = std::move(chooser); }
    void setReplaceAsker(ReplaceAsker asker) { replaceAsker_ = std::move(asker); }
    void setFolderAsker(ReplaceAsker asker) { folderAsker_ = std::move(asker); }

    // The map drawn now: as asked for, its occupied hexes and their summaries.
    const RegionMap& map() const { return map_; }
    const Scene& scene() const { return scene_; }

  public slots:
    // The map of the controls as they are; a seed that is no number draws nothing.
    void draw();
    // A new seed, then the map.
    void drawNewSeed();
    // The system of an occupied hex in a results window, or its window already
    // open brought to the front; nothing for an empty hex.
    void openHex(orrinth::Hex hex);
    void saveMap();
    // Close, Escape and the close box: the hexes' windows close too, asking first
    // where typed notes would be lost.
    void reject() override;

  signals:
    // A new results window for a hex's system is showing, beside the map (not
    // modal), released when it closes.
    void systemOpened(orrinth::ResultsWindow* window);

  private:
    void buildControls();
    void addZoomKeys();
    void showZoom(double zoom);
    std::optional<std::uint64_t> typedSeed() const;
    void writeMap(const QString& path, FileFormat format);

    SeedDrawer seeds_;
    NumFormat fmt_;
    RegionMap map_;
    Scene scene_;
    SaveChooser chooser_ = mapDialogChooser();
    ReplaceAsker replaceAsker_ = replaceQuestion();
    ReplaceAsker folderAsker_ = intoFolderQuestion();
    QComboBox* size_ = nullptr;
    QComboBox* density_ = nullptr;
    QLineEdit* seed_ = nullptr;
    std::array<QCheckBox*, kRegionFlags.size()> boxes_{};
    QComboBox* zoom_ = nullptr;
    QLabel* status_ = nullptr;
    MapView* view_ = nullptr;
    std::vector<QPointer<ResultsWindow>> results_;  // the hexes' windows opened here
};

}  // namespace orrinth
