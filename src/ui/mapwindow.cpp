#include "ui/mapwindow.h"

#include <charconv>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QUndoStack>
#include <QVBoxLayout>

#include "flow/systemmaker.h"
#include "mapfile/mapwriters.h"
#include "region/mapnames.h"
#include "region/mapscene.h"
#include "ui/enterkey.h"
#include "ui/fileerror.h"
#include "ui/look.h"
#include "ui/mapview.h"
#include "ui/mapzoom.h"
#include "ui/quitkey.h"

namespace orrinth {

namespace {

// Tall enough on a screen of 1080 lines for a whole subsector whose text reads
// (964 pixels of picture at 82%); a smaller screen cuts it down to fit.
constexpr QSize kStartSize{1000, 910};

// A sector's systems take a moment to make: the mouse says so.
struct BusyCursor {
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// A push button that Enter presses only when it has the focus.
QPushButton* button(QWidget* parent, const char* name, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

// A title bar's height down and right of the last one, so that each window of
// a hex stays in sight to be dragged beside another; at the screen's top left
// again once it would reach past the screen.
void cascade(QWidget& window, const QWidget& last) {
    constexpr int kStep = 32;
    QPoint at = last.pos() + QPoint(kStep, kStep);
    if (const QScreen* screen = last.screen()) {
        const QRect free = screen->availableGeometry();
        if (!free.contains(QRect(at, window.size() + QSize(kStep, kStep))))
            at = free.topLeft() + QPoint(kStep / 2, kStep / 2);
    }
    window.move(at);
}

}  // namespace

MapWindow::MapWindow(SeedDrawer seeds, NumFormat fmt, QWidget* parent,
                     std::optional<OpenedMap> opened)
    : QDialog(parent), seeds_(std::move(seeds)), fmt_(std::move(fmt)) {
    setObjectName(QStringLiteral("MapWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setSizeGripEnabled(true);
    setWindowTitle(QStringLiteral("Orrinth Map"));
    edits_ = new QUndoStack(this);
    buildControls();
    buildMenus();
    addQuitKey(*this);
    resize(kStartSize);
    fitToScreen(*this);
    connect(edits_, &QUndoStack::cleanChanged, this,
            [this] { setWindowModified(hasUnsavedEdits()); });
    if (opened && opened->map) {
        setMap(std::move(*opened->map), std::move(opened->file));
    } else {
        seed_->setText(QString::number(seeds_()));
        draw();
    }
}

void MapWindow::buildControls() {
    size_ = new QComboBox(this);
    size_->setObjectName(QStringLiteral("Size"));
    size_->addItems({QStringLiteral("Subsector (8 x 10)"), QStringLiteral("Sector (32 x 40)")});
    density_ = new QComboBox(this);
    density_->setObjectName(QStringLiteral("Density"));
    for (const Density d :
         {Density::rift, Density::sparse, Density::scattered, Density::standard, Density::dense}) {
        const DensityInfo& info = densityinfo(d);
        QString name =
            QString::fromUtf8(info.name.data(), static_cast<qsizetype>(info.name.size()));
        name[0] = name[0].toUpper();
        density_->addItem(
            name + QStringLiteral(" (") +
                QString::fromUtf8(info.chance.data(), static_cast<qsizetype>(info.chance.size())) +
                QStringLiteral(")"),
            static_cast<int>(d));
    }
    density_->setCurrentIndex(density_->findData(static_cast<int>(Density::standard)));
    seed_ = new QLineEdit(this);
    seed_->setObjectName(QStringLiteral("Seed"));
    seed_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,20}")), seed_));
    // Room for a drawn seed (below 2^53: 16 digits); a longer typed one scrolls, so
    // the window still fits a small screen.
    seed_->setMinimumWidth(seed_->fontMetrics().horizontalAdvance(QStringLiteral("0")) * 17);
    seed_->setToolTip(QStringLiteral("The map's seed, 0 to 18446744073709551615: Enter draws it"));
    auto* draw = new QPushButton(QStringLiteral("Draw"), this);
    draw->setObjectName(QStringLiteral("Draw"));
    draw->setDefault(true);
    auto* newseed = button(this, "NewSeed", QStringLiteral("New seed"));

    auto* boxrow = new QHBoxLayout;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const std::string_view label = kRegionFlags[i].label;
        boxes_[i] = new QCheckBox(
            QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size())), this);
        boxes_[i]->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        boxrow->addWidget(boxes_[i]);
        connect(boxes_[i], &QCheckBox::toggled, this, &MapWindow::draw);
    }
    boxrow->addStretch();

    view_ = new MapView(this);
    zoom_ = new QComboBox(this);
    zoom_->setObjectName(QStringLiteral("Zoom"));
    zoom_->addItem(QStringLiteral("Fit"), 0.0);
    for (const double step : kZoomSteps)
        zoom_->addItem(QStringLiteral("%1%").arg(std::lround(step * 100)), step);
    zoom_->setToolTip(
        QStringLiteral("Ctrl+wheel, Ctrl+plus and Ctrl+minus zoom; Ctrl+0 fits the window"));
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("Status"));
    // A long status is cut on a narrow screen rather than widening the window past it.
    status_->setMinimumWidth(1);
    auto* save = button(this, "SaveMap", QStringLiteral("Save map\u2026"));
    auto* close = button(this, "Close", QStringLiteral("Close"));

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Size:"), this));
    top->addWidget(size_);
    top->addWidget(new QLabel(QStringLiteral("Density:"), this));
    top->addWidget(density_);
    top->addWidget(new QLabel(QStringLiteral("Seed:"), this));
    top->addWidget(seed_, 1);
    top->addWidget(draw);
    top->addWidget(newseed);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Zoom:"), this));
    bottom->addWidget(zoom_);
    bottom->addWidget(status_, 1);
    bottom->addWidget(save);
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(boxrow);
    layout->addWidget(view_, 1);
    layout->addLayout(bottom);

    connect(size_, &QComboBox::currentIndexChanged, this, &MapWindow::draw);
    connect(density_, &QComboBox::currentIndexChanged, this, &MapWindow::draw);
    connect(seed_, &QLineEdit::returnPressed, this, &MapWindow::draw);
    connect(draw, &QPushButton::clicked, this, &MapWindow::draw);
    connect(newseed, &QPushButton::clicked, this, &MapWindow::drawNewSeed);
    connect(zoom_, &QComboBox::currentIndexChanged, this,
            [this](int i) { view_->setZoom(zoom_->itemData(i).toDouble()); });
    connect(view_, &MapView::zoomChanged, this, &MapWindow::showZoom);
    connect(view_, &MapView::hexClicked, this, &MapWindow::openHex);
    connect(view_, &MapView::hexPicked, this, &MapWindow::pickHex);
    connect(view_, &MapView::hexMenuAsked, this,
            [this](Hex, QPoint global) { hexMenu_->popup(global); });
    connect(view_, &MapView::hexHovered, this, &MapWindow::showHovered);
    connect(view_, &MapView::hexLeft, this, [this] { status_->setText(statusText_); });
    view_->setTipLines([this](Hex hex) { return tipLines(hex); });
    connect(save, &QPushButton::clicked, this, &MapWindow::saveMap);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    enterPressesButtons(*this);
    addZoomKeys();
    // The arrow and Page keys scroll the map from the start.
    view_->setFocus();
}

void MapWindow::addZoomKeys() {
    const std::array<std::pair<QKeySequence, void (MapView::*)()>, 3> steps{{
        {QKeySequence::ZoomIn, &MapView::zoomIn},
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), &MapView::zoomIn},  // plus without Shift
        {QKeySequence::ZoomOut, &MapView::zoomOut},
    }};
    for (const auto& [keys, step] : steps)
        connect(new QShortcut(keys, this), &QShortcut::activated, view_, step);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), this), &QShortcut::activated, view_,
            [this] { view_->setZoom(0); });
}

void MapWindow::showZoom(double zoom) {
    const QSignalBlocker quiet(zoom_);
    for (int i = 0; i < zoom_->count(); ++i)
        if (std::abs(zoom_->itemData(i).toDouble() - zoom) < 1e-9) zoom_->setCurrentIndex(i);
}

std::optional<std::uint64_t> MapWindow::typedSeed() const {
    const std::string text = seed_->text().toStdString();
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return seed;
}

MapRequest MapWindow::typedRequest() const {
    MapRequest request;
    request.seed = typedSeed().value_or(0);
    request.size = size_->currentIndex() == 1 ? MapSize::sector : MapSize::subsector;
    request.density = static_cast<Density>(density_->currentData().toInt());
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        request.flags.*kRegionFlags[i].member = boxes_[i]->isChecked();
    return request;
}

// The controls as the map was asked for, without drawing it again.
void MapWindow::showRequest() {
    const MapRequest& request = map_.request;
    const QSignalBlocker quietsize(size_);
    const QSignalBlocker quietdensity(density_);
    size_->setCurrentIndex(request.size == MapSize::sector ? 1 : 0);
    density_->setCurrentIndex(density_->findData(static_cast<int>(request.density)));
    seed_->setText(QString::number(request.seed));
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const QSignalBlocker quiet(boxes_[i]);
        boxes_[i]->setChecked(request.flags.*kRegionFlags[i].member);
    }
}

void MapWindow::draw() {
    if (!typedSeed()) {
        status_->setText(
            QStringLiteral("The seed is a whole number from 0 to 18446744073709551615."));
        return;
    }
    if (!askToKeepEdits()) {
        showRequest();
        return;
    }
    const BusyCursor busy;
    // Only the summaries stay: a clicked hex's system is made again.
    setMap(summarisedmap(typedRequest()), std::nullopt);
}

// A new map in the window: drawn, or opened from `file`; no edit to undo.
void MapWindow::setMap(RegionMap map, std::optional<std::string> file) {
    map_ = std::move(map);
    file_ = std::move(file);
    picked_.reset();
    view_->setPicked(std::nullopt);
    edits_->clear();
    showRequest();
    showMap();
}

void MapWindow::showMap() {
    scene_ = mapscene(map_);
    view_->setScene(scene_, map_.request.size);
    const std::size_t n = map_.hexes.size();
    const QString systems =
        n == 1 ? QStringLiteral("1 system") : QStringLiteral("%1 systems").arg(n);
    statusText_ = systems + QStringLiteral(
                                ": rest the mouse on a hex for its summary, click it for its "
                                "system, right-click to edit it");
    status_->setText(statusText_);
    showTitle();
}

void MapWindow::drawNewSeed() {
    seed_->setText(QString::number(seeds_()));
    draw();
}

// Each system in a window of its own beside the map, to compare them: not
// modal, and no child of the map, so one holding notes can outlive it.
void MapWindow::openHex(Hex hex) {
    const auto found = std::find_if(map_.hexes.begin(), map_.hexes.end(),
                                    [&](const HexSummary& h) { return h.site.hex == hex; });
    if (found == map_.hexes.end()) return;
    GenerationRequest request;
    request.flags = map_.request.flags;
    request.fmt = fmt_;
    SystemMaker maker(std::move(request));
    const Generation& made = maker.make(found->site.seed, found->site.name);
    std::erase(results_, nullptr);
    for (const QPointer<ResultsWindow>& open : results_) {
        if (open->generation() == made) {  // one window a system: its notes stay in one place
            open->raise();
            open->activateWindow();
            return;
        }
    }
    auto* results = new ResultsWindow(made, fmt_);
    results->setWindowModality(Qt::NonModal);
    if (!results_.empty()) cascade(*results, *results_.back());
    results->show();
    results_.emplace_back(results);
    emit systemOpened(results);
}

// The map's own edits are asked about first; then the hexes' windows close with
// the map, one holding unsaved notes asking, and its Cancel keeps it and the map open.
void MapWindow::reject() {
    if (!askToKeepEdits()) return;
    bool kept = false;
    for (const QPointer<ResultsWindow>& results : results_) {
        if (!results) continue;
        if (results->hasUnsavedEdits()) {
            results->raise();
            results->activateWindow();
        }
        kept = !results->close() || kept;
    }
    if (!kept) QDialog::reject();
}

}  // namespace orrinth
