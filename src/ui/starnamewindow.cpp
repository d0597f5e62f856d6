/*
 * The main window: a fixed-size picture with a name box and buttons, leading to the other windows.
 * "Engage!" fills the box with a rolled name; acceptName and openSeeded build a GenerationRequest
 * and open the system-type window on it, while openSystem and openFile send a saved file to a
 * results window or, for a map, to the single map window. The child windows are held in QPointer
 * members, which become null once a window is deleted, and the destructor deletes those still
 * alive. The open dialog and the seed drawer start as the real ones and can be swapped through
 * their setters before use.
 */
#include "ui/starnamewindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QRandomGenerator>
#include <QShortcut>

#include "core/namelimit.h"
#include "flow/generation.h"
#include "naming/starname.h"
#include "ui/enterkey.h"
#include "ui/fileerror.h"
#include "ui/folders.h"
#include "ui/look.h"
#include "ui/mapwindow.h"
#include "ui/quitkey.h"
#include "ui/resultswindow.h"
#include "ui/safewrite.h"
#include "ui/systemtypewindow.h"

// The resources of a static library are registered by hand, outside any namespace.
static void initResources() {
    Q_INIT_RESOURCE(orrinth);
}

namespace orrinth {

SeedDrawer entropySeeds() {
    // Below 2^53, so the seed survives tools that read JSON numbers as doubles.
    return [] { return QRandomGenerator::system()->generate64() >> 11; };
}

StarNameWindow::StarNameWindow(Dice dice, NumFormat fmt, QWidget* parent)
    : QWidget(parent), dice_(std::move(dice)), fmt_(std::move(fmt)) {
    // Registered before the picture below is loaded from its ":/orrinth" path.
    initResources();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Orrinth"));
    setFont(tahoma8());
    blackWindow(*this, {258, 271});
    setFixedSize(size());  // the picture and controls are drawn for this size

    // The picture is wider than the window and starts left of it, so only its middle shows.
    auto* image = place<QLabel>(this, "Image1", {-72, 0, 500, 500});
    image->setPixmap(QPixmap(QStringLiteral(":/orrinth/starfield.jpg")));

    auto* label = place<QLabel>(this, "Label1", {32, 8, 167, 40});
    label->setText(
        QStringLiteral("Click \"Engage!\" to name the star, or enter a name of your choice:"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setFont(faceFont(Face::agencyfb, 16, true));
    setColour(*label, QPalette::WindowText, Qt::white);
    growToFit(*label);

    auto* engage = place<QPushButton>(this, "Engage", {32, 112, 75, 25});
    engage->setText(QStringLiteral("Engage!"));
    engage->setFont(faceFont(Face::agencyfb, 13, true));
    setColour(*engage, QPalette::ButtonText, kSilver);
    setColour(*engage, QPalette::Button, QColor(0x30, 0x30, 0x38));

    edit1_ = place<QLineEdit>(this, "Edit1", {120, 112, 121, 25});
    edit1_->setText(QStringLiteral("Result Here"));
    // Counted in UTF-16 units, at least one a character: what it holds opens.
    edit1_->setMaxLength(static_cast<int>(kMaxNameChars));
    edit1_->setFont(faceFont(Face::agencyfb, 13, true));
    setColour(*edit1_, QPalette::Text, kNavy);

    auto* accept = place<QPushButton>(this, "Accept1", {32, 173, 112, 25});
    accept->setText(QStringLiteral("Accept Name"));
    accept->setFont(faceFont(Face::agencyfb, 13, true));

    // Beside "Accept Name", its right edge under the name box's.
    auto* open = place<QPushButton>(this, "Open", {152, 173, 89, 25});
    open->setText(QStringLiteral("Open…"));
    open->setFont(faceFont(Face::agencyfb, 13, true));
    open->setToolTip(QStringLiteral("Open a saved Orrinth system (Ctrl+O)"));

    // Under "Open…", clear of every described control.
    auto* map = place<QPushButton>(this, "Map", {152, 206, 89, 25});
    map->setText(QStringLiteral("Map…"));
    map->setFont(faceFont(Face::agencyfb, 13, true));
    map->setToolTip(QStringLiteral("Draw a map of a region, each hex a system (Ctrl+M)"));

    connect(engage, &QPushButton::clicked, this, &StarNameWindow::engage);
    connect(accept, &QPushButton::clicked, this, &StarNameWindow::acceptName);
    // Return in the name box accepts, as the button does.
    connect(edit1_, &QLineEdit::returnPressed, this, &StarNameWindow::acceptName);
    connect(open, &QPushButton::clicked, this, &StarNameWindow::openSystem);
    connect(new QShortcut(QKeySequence::Open, this), &QShortcut::activated, this,
            &StarNameWindow::openSystem);
    connect(map, &QPushButton::clicked, this, &StarNameWindow::openMap);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_M), this), &QShortcut::activated, this,
            &StarNameWindow::openMap);
    enterPressesButtons(*this);
    addQuitKey(*this);
}

// Deleting a QPointer that has gone null does nothing, so windows already closed and deleted are
// skipped.
StarNameWindow::~StarNameWindow() {
    delete systemType_;
    delete opened_;
    delete map_;
}

void StarNameWindow::engage() {
    std::string name;
    // The callback shows each partial name as it is built; the finished name is set once it
    // returns.
    makestarname(dice_, name,
                 [this](const std::string& sofar) { edit1_->setText(QString::fromUtf8(sofar)); });
    edit1_->setText(QString::fromUtf8(name));
}

// The edit box's text, whatever it holds, becomes the star's name.
void StarNameWindow::acceptName() {
    GenerationRequest request;
    // Every accept draws a fresh seed, so the same name can give different systems.
    request.seed = seeds_();
    // The name goes on as UTF-8 bytes.
    request.name = edit1_->text().toUtf8().toStdString();
    openSystemType(std::move(request));
}

void StarNameWindow::openSeeded(const SeedStart& start) {
    GenerationRequest request;
    request.seed = start.seed;
    request.name = start.name;
    // Without a name the seed's dice roll one first, as orrinth-gen does.
    edit1_->setText(QString::fromUtf8(start.name ? *start.name : generatestars(request).starname));
    // systemType_ has to be set here before continueAs below can tick its boxes and press
    // Continue.
    openSystemType(std::move(request));
    systemType_->continueAs(start.flags, start.again);
}

void StarNameWindow::openSystemType(GenerationRequest request) {
    // Every request carries the window's number format.
    request.fmt = fmt_;
    systemType_ = new SystemTypeWindow(std::move(request));
    systemType_->show();
    emit systemTypeOpened(systemType_);
}

void StarNameWindow::openSystem() {
    const QString path = chooser_(this, startFolder(FileKind::system));
    // An empty path means the dialog was cancelled.
    if (!path.isEmpty()) openFile(rawPath(path));
}

void StarNameWindow::openFile(const std::string& path) {
    // Map files are recognised first and never reach the system reader.
    if (isMapFile(path)) {
        openMapFile(path);
        return;
    }
    OpenOutcome outcome = openSystemFile(path);
    if (!outcome.system) {
        showFileError(this, QStringLiteral("The system in %1 could not be opened."), path,
                      outcome.error);
        return;
    }
    // The folder is remembered only after the file opened.
    rememberFolder(FileKind::system, path);
    opened_ = new ResultsWindow(std::move(*outcome.system), fmt_);
    opened_->show();
    emit systemOpened(opened_);
}

// The one map window shows the file; without one open, a window opens only
// on a map that could be read.
void StarNameWindow::openMapFile(const std::string& path) {
    // With a map window open, it is brought forward and the file is handed to it.
    if (map_) {
        map_->raise();
        map_->activateWindow();
        map_->openFile(path);
        return;
    }
    OpenedMap opened = readMapFile(path);
    if (!opened.map) {
        showFileError(this, QStringLiteral("The map in %1 could not be opened."), path,
                      opened.error);
        return;
    }
    rememberFolder(FileKind::map, path);
    // The new window starts on the map just read, sharing the seed drawer and format.
    map_ = new MapWindow(seeds_, fmt_, nullptr, std::move(opened));
    map_->show();
    emit mapOpened(map_);
}

void StarNameWindow::openMap() {
    // One map window at a time: a second press brings the same window forward, and the signal is
    // emitted either way.
    if (!map_) {
        map_ = new MapWindow(seeds_, fmt_);
        map_->show();
    }
    map_->raise();
    map_->activateWindow();
    emit mapOpened(map_);
}

}  // namespace orrinth
