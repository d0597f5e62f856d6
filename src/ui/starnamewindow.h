#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <QPointer>
#include <QString>
#include <QWidget>

#include "ui/commandline.h"
#include "ui/opensystem.h"

class QLineEdit;
class QPushButton;

namespace orrinth {

class MapWindow;
class ResultsWindow;
class SystemTypeWindow;

// Draws the seed of a new system. The window's own draws below 2^53 from the
// system's entropy, as orrinth-gen does; tests hand in their own.
using SeedDrawer = std::function<std::uint64_t()>;

SeedDrawer entropySeeds();

// The star-name window: the main window, open for the whole run.
class StarNameWindow : public QWidget {
    Q_OBJECT
  public:
    // "Engage!" rolls names on `dice`; `fmt` writes the readouts' numbers.
    StarNameWindow(Dice dice, NumFormat fmt, QWidget* parent = nullptr);
    ~StarNameWindow() override;

    // The dialog behind "Open…" and the seeds of new systems; tests replace them.
    void setOpenChooser(OpenChooser chooser) { chooser_ = std::move(chooser); }
    void setSeedDrawer(SeedDrawer drawer) { seeds_ = std::move(drawer); }

  public slots:
    void engage();
    // Draws a seed and opens the system-type window on the name in the box.
    void acceptName();
    // "Open…": asks for a saved system and opens it.
    void openSystem();
    // Opens the system saved in `path` (the name's bytes) in a results window,
    // or a map file in the map window, or says in a message box why it cannot,
    // and opens nothing.
    void openFile(const std::string& path);
    // The system orrinth-gen makes from the same seed, name, boxes and
    // --continue, shown in the system-type and results windows.
    void openSeeded(const orrinth::SeedStart& start);
    // "Map…": the map window, a new map drawn on a new seed; one at a time.
    void openMap();

  signals:
    // A new system-type window is showing, modal, and is released when it closes.
    void systemTypeOpened(orrinth::SystemTypeWindow* window);
    // A results window for a saved system is showing, modal, released when it closes.
    void systemOpened(orrinth::ResultsWindow* window);
    // The map window is showing; it is released when it closes.
    void mapOpened(orrinth::MapWindow* window);

  private:
    void openSystemType(GenerationRequest request);
    void openMapFile(const std::string& path);

    Dice dice_;
    NumFormat fmt_;
    QLineEdit* edit1_ = nullptr;
    QPointer<SystemTypeWindow> systemType_;
    QPointer<ResultsWindow> opened_;
    QPointer<MapWindow> map_;
    OpenChooser chooser_ = fileDialogOpener();
    SeedDrawer seeds_ = entropySeeds();
};

}  // namespace orrinth
