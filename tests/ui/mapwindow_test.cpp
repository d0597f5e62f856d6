// The map window as a user meets it: opened from the star-name window, showing
// the region's hexes, telling what a hex holds, opening a hex's system, and
// saving what orrinth-gen --map writes.
#include <sstream>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHelpEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolTip>
#include <QWheelEvent>

#include "cli/gen.h"
#include "region/hexseeds.h"
#include "region/maplayout.h"
#include "ui/diagramwindow.h"
#include "ui/mapsave.h"
#include "ui/mapview.h"
#include "ui/mapwindow.h"
#include "ui/mapzoom.h"
#include "ui/uidriver.h"

using namespace orrinth;
using namespace orrinth::test;

namespace {

constexpr std::uint64_t kSeed = 42;

// Reads the whole file, or gives an empty array when it cannot be opened, so a missing file fails
// the comparison against any expected non-empty bytes.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file below a folder by its name there, with its bytes.
std::map<QString, QByteArray> folderBytes(const QString& folder) {
    std::map<QString, QByteArray> out;
    for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        out[QDir(folder).relativeFilePath(path)] = fileBytes(path);
    }
    return out;
}

// The hex numbers of the sites in order, so two site lists compare by position and code alone,
// leaving seeds and names out.
QStringList codes(const std::vector<HexSite>& sites) {
    QStringList out;
    for (const HexSite& site : sites) out << QString::fromStdString(hexcode(site.hex));
    return out;
}

// orrinth-gen run in-process with these arguments: its standard output.
std::string orrinthGen(std::vector<std::string> args) {
    // Output and errors go to string streams; a non-zero exit aborts the whole run with the error
    // text, since no expected result can be built without it.
    std::ostringstream out;
    std::ostringstream err;
    if (rungen(args, out, err) != 0) qFatal("orrinth-gen: %s", err.str().c_str());
    return out.str();
}

// The map is caught from the mapOpened signal; the connection is made before the Map click so that
// a signal sent during the click already sets `map` when the view is looked up.
struct MapOpened {
    MapOpened() : driver(kSeed) {
        QObject::connect(&driver.main, &StarNameWindow::mapOpened,
                         [this](MapWindow* w) { map = w; });
        click(&driver.main, "Map");
        view = control<MapView>(map, "MapView");
    }
    // QPointer reads null once the window is deleted, so a test that already closed and released
    // it leaves nothing to close here.
    ~MapOpened() {
        if (map) map->close();
    }
    void choose(const char* combo, int index) {
        control<QComboBox>(map, combo)->setCurrentIndex(index);
    }
    // Keys sent to the window handle need the map to be the active window; the wait's result is
    // returned so the caller can QVERIFY it.
    bool active() {
        map->activateWindow();
        return QTest::qWaitForWindowActive(map);
    }
    // A click as the window system delivers it, which a modal window would block.
    void clickThroughWindow(Hex hex) {
        // The hex's viewport point is mapped into window coordinates, because the click goes to
        // the QWindow and passes through Qt's normal delivery to the viewport.
        QTest::mouseClick(map->windowHandle(), Qt::LeftButton, {},
                          view->viewport()->mapTo(map, view->pointOf(hex)));
    }
    // The occupied hexes in sight, with their sites.
    std::vector<HexSite> inSight() const {
        // Only hexes whose point lies inside the viewport rectangle count, in the map's own hex
        // order; at a zoom showing part of the region this is fewer than all of them.
        std::vector<HexSite> out;
        for (const HexSummary& hex : map->map().hexes)
            if (view->viewport()->rect().contains(view->pointOf(hex.site.hex)))
                out.push_back(hex.site);
        return out;
    }
    Driver driver;
    QPointer<MapWindow> map;
    MapView* view = nullptr;
};

// The results windows the map opens, as they open.
struct HexWindows {
    // Every systemOpened emission is appended, a repeat included, so the size of `windows` counts
    // how many times the map opened a system.
    explicit HexWindows(MapWindow* map) {
        QObject::connect(map, &MapWindow::systemOpened,
                         [this](ResultsWindow* w) { windows.emplace_back(w); });
    }
    // Only windows still alive and visible count, so a closed or deleted one drops out while
    // staying in `windows`.
    int open() const {
        return static_cast<int>(std::count_if(windows.begin(), windows.end(),
                                              [](const auto& w) { return w && w->isVisible(); }));
    }
    std::vector<QPointer<ResultsWindow>> windows;
};

// The site's system with default-built flags `{}`, for comparing against windows opened from a map
// whose boxes were left alone.
Generation hexSystem(const HexSite& site) {
    return generate({site.seed, 0, site.name, {}, {}});
}

// Sends one Ctrl-held wheel event of `eighths` eighths of a degree at the viewport's centre,
// straight to the viewport; 120 is one standard notch, so 40 is a third of one.
void wheel(MapView* view, int eighths) {
    const QPointF at = QRectF(view->viewport()->rect()).center();
    QWheelEvent event(at, view->viewport()->mapToGlobal(at), {}, {0, eighths}, Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view->viewport(), &event);
}

// True when the hex's point lies inside the visible viewport rectangle, both in viewport
// coordinates.
bool inView(const MapView* view, Hex hex) {
    return view->viewport()->rect().contains(view->pointOf(hex));
}

// Asks of "Save map…" answered from a script, and what was asked.
struct SaveScript {
    // The chooser pops scripted choices front first and returns an empty optional once they run
    // out, so a dialog shown again after a refusal ends there; both askers record their question
    // and give the same `answer`.
    void into(MapWindow* map) {
        map->setSaveChooser([this](QWidget*, const QString&, const QStringList&) {
            if (choices.empty()) return std::optional<SaveChoice>();
            const SaveChoice next = choices.front();
            choices.erase(choices.begin());
            return std::optional<SaveChoice>(next);
        });
        map->setReplaceAsker([this](QWidget*, const QString& shown) {
            asked << QStringLiteral("replace ") + shown;
            return answer;
        });
        map->setFolderAsker([this](QWidget*, const QString& shown) {
            asked << QStringLiteral("into ") + shown;
            return answer;
        });
    }
    // Consumed from the front, one per dialog shown; refill before each click that saves.
    std::vector<SaveChoice> choices;
    // Given to both the replace and the folder asker; false refuses every overwrite.
    bool answer = true;
    // Each question as "replace " or "into " followed by the path shown, in the order asked.
    QStringList asked;
};

}  // namespace

class MapWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void showsTheRegionsHexes_data();
    void showsTheRegionsHexes();
    void clickingAHexOpensItsSystem();
    void enterDrawsTheTypedSeed();
    void savesWhatOrrinthGenWrites_data();
    void savesWhatOrrinthGenWrites();
    void asksBeforeWritingOverFiles_data();
    void asksBeforeWritingOverFiles();
    void hexWindowsStayOpenBesideTheMap();
    void closingTheMapKeepsUnsavedNotes_data();
    void closingTheMapKeepsUnsavedNotes();
    void zoomStopsAtItsBounds_data();
    void zoomStopsAtItsBounds();
    void keysScrollWithoutAClick_data();
    void keysScrollWithoutAClick();
    void opensAtAReadableZoom_data();
    void opensAtAReadableZoom();
};

// Size 0 is a subsector and 1 a sector, as the row names say; density is the Density box's index.
void MapWindowTest::showsTheRegionsHexes_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("density");
    QTest::newRow("subsector, standard") << 0 << 3;
    QTest::newRow("subsector, sparse") << 0 << 1;
    QTest::newRow("sector, rift") << 1 << 0;
}

// The injected seed's map: its occupied hexes are the region's sites, each
// telling its number, name and best world under the mouse; empty hexes tell nothing.
void MapWindowTest::showsTheRegionsHexes() {
    QFETCH(int, size);
    QFETCH(int, density);
    MapOpened opened;
    opened.choose("Density", density);
    opened.choose("Size", size);
    const MapRequest& request = opened.map->map().request;
    QCOMPARE(request.seed, kSeed);
    // The expected sites come straight from occupiedhexes for the request's own size and density,
    // so the check does not rest on which box index means which density.
    const std::vector<HexSite> sites = occupiedhexes(kSeed, request.size, request.density);
    QCOMPARE(opened.map->map().hexes.size(), sites.size());
    QVERIFY(!sites.empty());
    const MapShape& shape = mapshape(request.size);
    std::size_t next = 0;  // sites come in the order of the hex numbers
    // Column by column, row by row within a column; `next` advances only on a match, so this walk
    // must follow the order occupiedhexes returns.
    for (int c = 1; c <= shape.columns; ++c) {
        for (int r = 1; r <= shape.rows; ++r) {
            const Hex hex{c, r};
            const QPoint at = opened.view->pointOf(hex);
            const bool occupied = next < sites.size() && sites[next].hex == hex;
            // An empty hex must have no hex group under its point and an occupied one must, which
            // catches both missing and extra drawings.
            QCOMPARE(opened.view->hexgroupAt(at) != nullptr, occupied);
            if (!occupied) continue;
            const HexSummary& shown = opened.map->map().hexes[next];
            const HexSite& site = shown.site;
            QCOMPARE(site.seed, sites[next].seed);
            QCOMPARE(site.name, sites[next].name);
            QWidget* viewport = opened.view->viewport();
            // A tooltip event sent straight to the viewport makes the view show its tip, which
            // QToolTip::text then reads.
            QHelpEvent help(QEvent::ToolTip, at, viewport->mapToGlobal(at));
            QCoreApplication::sendEvent(viewport, &help);
            const QString tip = QToolTip::text();
            // Each fact is HTML-escaped before the search because the tip is rich text; a name
            // holding "&" or "<" would otherwise be missed.
            for (const std::string& fact : {hexcode(hex) + " " + site.name, bestworldline(shown)})
                QVERIFY2(tip.contains(QString::fromUtf8(fact).toHtmlEscaped()), qPrintable(tip));
            ++next;
        }
    }
}

// A click on an occupied hex shows the system orrinth-gen makes from the
// hex's seed and name with the map's boxes; an empty hex opens nothing.
void MapWindowTest::clickingAHexOpensItsSystem() {
    MapOpened opened;
    QPointer<ResultsWindow> results;
    QObject::connect(opened.map, &MapWindow::systemOpened, [&](ResultsWindow* w) { results = w; });
    // Checking the first and third boxes matches the flags {true, false, true} of the expected
    // generation below; the second stays off.
    control<QCheckBox>(opened.map, "CheckBox1")->setChecked(true);
    control<QCheckBox>(opened.map, "CheckBox3")->setChecked(true);
    const std::vector<HexSummary>& hexes = opened.map->map().hexes;
    // Steps down column 1 from 0101 to the first row no site occupies.
    Hex emptyhex{1, 1};
    while (std::any_of(hexes.begin(), hexes.end(),
                       [&](const HexSummary& h) { return h.site.hex == emptyhex; }))
        ++emptyhex.row;
    QTest::mouseClick(opened.view->viewport(), Qt::LeftButton, {}, opened.view->pointOf(emptyhex));
    QVERIFY(!results);

    // A site from the middle of the list, for example the fifth of ten.
    const HexSite& site = hexes[hexes.size() / 2].site;
    QTest::mouseClick(opened.view->viewport(), Qt::LeftButton, {}, opened.view->pointOf(site.hex));
    QVERIFY(results);
    const Generation expected = generate({site.seed, 0, site.name, {true, false, true}, {}});
    QVERIFY(results->generation() == expected);
    results->close();
}

void MapWindowTest::enterDrawsTheTypedSeed() {
    MapOpened opened;
    auto* seed = control<QLineEdit>(opened.map, "Seed");
    seed->selectAll();
    // The largest uint64 value, so the field must take the full range without overflow; Return
    // draws it.
    QTest::keyClicks(seed, QStringLiteral("18446744073709551615"));
    QTest::keyClick(seed, Qt::Key_Return);
    QCOMPARE(opened.map->map().request.seed, std::numeric_limits<std::uint64_t>::max());
    std::vector<HexSite> drawn;
    for (const HexSummary& hex : opened.map->map().hexes) drawn.push_back(hex.site);
    // Only hex numbers are compared, against subsector at standard density, the settings the
    // window opened with.
    QCOMPARE(codes(drawn), codes(occupiedhexes(std::numeric_limits<std::uint64_t>::max(),
                                               MapSize::subsector, Density::standard)));
    // Escape closes the map, and after releaseClosed the QPointer must be null, meaning the window
    // was deleted.
    QTest::keyClick(opened.map, Qt::Key_Escape);
    releaseClosed();
    QVERIFY(!opened.map);
}

void MapWindowTest::savesWhatOrrinthGenWrites_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("format");
    // The svg row's name has no extension and the file is expected at name plus ".svg"; the notes
    // row names a folder compared file by file.
    QTest::newRow("svg") << QStringLiteral("map") << svgFilter() << QStringLiteral("svg");
    QTest::newRow("json lines") << QStringLiteral("map.json") << svgFilter()
                                << QStringLiteral("json");
    QTest::newRow("notes") << QStringLiteral("notes") << notesFilter()
                           << QStringLiteral("markdown");
}

// Scattered hexes with the dark box: the same bytes as orrinth-gen --map, file for file.
void MapWindowTest::savesWhatOrrinthGenWrites() {
    QFETCH(QString, name);
    QFETCH(QString, filter);
    QFETCH(QString, format);
    MapOpened opened;
    // Density index 2 and CheckBox2 are the window's side of "--density scattered" and "--dark"
    // below.
    opened.choose("Density", 2);
    control<QCheckBox>(opened.map, "CheckBox2")->setChecked(true);
    QTemporaryDir dir;
    SaveScript script;
    script.choices = {{dir.filePath(name), filter}};
    script.into(opened.map);
    click(opened.map, "SaveMap");

    // The same request in orrinth-gen's words; only --format changes per row.
    std::vector<std::string> args{
        "--map",     "subsector", "--seed",   std::to_string(kSeed), "--density",
        "scattered", "--dark",    "--format", format.toStdString()};
    // Markdown fills a folder, so orrinth-gen writes a second tree under "cli" and the trees are
    // compared whole; more than two files keeps a nearly empty output from passing.
    if (format == QLatin1String("markdown")) {
        const QString cli = dir.filePath(QStringLiteral("cli"));
        args.insert(args.end(), {"--output", cli.toStdString()});
        orrinthGen(args);
        const auto written = folderBytes(dir.filePath(name));
        QVERIFY(written.size() > 2);
        QVERIFY(written == folderBytes(cli));
    } else {
        const QString path =
            dir.filePath(format == QLatin1String("svg") ? name + QStringLiteral(".svg") : name);
        QCOMPARE(fileBytes(path), QByteArray::fromStdString(orrinthGen(args)));
    }
    // Nothing existed at the chosen path, so neither overwrite question may have been asked.
    QVERIFY(script.asked.isEmpty());
}

void MapWindowTest::asksBeforeWritingOverFiles_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("question");
    // Both questions name the target path after their prefix, as SaveScript records them.
    QTest::newRow("a file") << jsonLinesFilter() << QStringLiteral("replace ");
    QTest::newRow("a folder holding a file") << notesFilter() << QStringLiteral("into ");
}

// Refused, the dialog comes again and nothing is written; agreed, it is.
void MapWindowTest::asksBeforeWritingOverFiles() {
    QFETCH(QString, filter);
    QFETCH(QString, question);
    MapOpened opened;
    QTemporaryDir dir;
    const bool folder = filter == notesFilter();
    const QString target =
        dir.filePath(folder ? QStringLiteral("notes") : QStringLiteral("m.jsonl"));
    // In the folder case the existing file sits inside the target folder, otherwise it is the
    // target itself; either way it holds "mine".
    const QString kept = folder ? target + QStringLiteral("/kept.txt") : target;
    if (folder) QDir(dir.path()).mkdir(QStringLiteral("notes"));
    QFile file(kept);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("mine");
    file.close();

    SaveScript script;
    script.choices = {{target, filter}};
    // The first save is refused; the chooser then has no choice left and returns none, ending the
    // dialog that comes again.
    script.answer = false;
    script.into(opened.map);
    click(opened.map, "SaveMap");
    QCOMPARE(script.asked, QStringList{question + target});
    QCOMPARE(fileBytes(kept), QByteArray("mine"));
    QCOMPARE(QDir(folder ? target : dir.path()).count(), 3u);  // ".", ".." and the one file

    script.choices = {{target, filter}};
    script.answer = true;
    click(opened.map, "SaveMap");
    // Agreed into a folder, the window writes its notes beside the unrelated file and leaves that
    // file's bytes alone; agreed over a file, it replaces it.
    if (folder) {
        QCOMPARE(fileBytes(kept), QByteArray("mine"));
        QVERIFY(QFile::exists(target + QStringLiteral("/index.md")));
    } else {
        QVERIFY(fileBytes(kept).startsWith("{\"mapformat\":1,"));
    }
}

// Two systems side by side, the map still answering clicks and keys as the
// window system delivers them (a modal window would block both); the same hex
// again brings its window to the front rather than opening another.
void MapWindowTest::hexWindowsStayOpenBesideTheMap() {
    MapOpened opened;
    // Listening starts before any click so both opened windows are caught.
    HexWindows hexes(opened.map);
    const std::vector<HexSite> sites = opened.inSight();
    // At least two occupied hexes must be in sight at the opening zoom, or the clicks below would
    // miss.
    QVERIFY(sites.size() >= 2);
    opened.clickThroughWindow(sites[0].hex);
    opened.clickThroughWindow(sites[1].hex);
    QCOMPARE(hexes.open(), 2);
    // No modal widget is up, so the second click reached the map while the first system's window
    // stayed open.
    QVERIFY(!QApplication::activeModalWidget());
    for (std::size_t i = 0; i < 2; ++i)
        QVERIFY(hexes.windows[i]->generation() == hexSystem(sites[i]));
    QVERIFY(hexes.windows[1]->pos() != hexes.windows[0]->pos());  // not one hiding the other
    opened.clickThroughWindow(sites[0].hex);
    // `windows` counts every emission, so a size still at two shows the repeat click opened no new
    // window.
    QCOMPARE(hexes.windows.size(), 2u);

    // Keys sent to the window handle go to the active window, so the map is brought to the front
    // first; the smaller scale then shows the key reached the view.
    QVERIFY(opened.active());
    const double before = opened.view->scale();
    QTest::keyClick(opened.map->windowHandle(), Qt::Key_Minus, Qt::ControlModifier);
    QVERIFY(opened.view->scale() < before);
    QCOMPARE(hexes.open(), 2);
}

void MapWindowTest::closingTheMapKeepsUnsavedNotes_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("kept");
    QTest::newRow("cancel") << static_cast<int>(QMessageBox::Cancel) << true;
    // `kept` says whether the edited system window and the map both outlive the close.
    QTest::newRow("discard") << static_cast<int>(QMessageBox::Discard) << false;
}

// The edited window asks; Cancel keeps it and the map, Discard lets both go.
// The window without notes closes with the map unasked either way.
void MapWindowTest::closingTheMapKeepsUnsavedNotes() {
    QFETCH(int, answer);
    QFETCH(bool, kept);
    MapOpened opened;
    HexWindows hexes(opened.map);
    // The first two hexes are opened without clicks, and HexWindows catches their windows in that
    // order.
    opened.map->openHex(opened.map->map().hexes[0].site.hex);
    opened.map->openHex(opened.map->map().hexes[1].site.hex);
    QPointer<ResultsWindow> edited = hexes.windows[0];
    QPointer<ResultsWindow> clean = hexes.windows[1];
    // Typing into the first window's notes makes it the edited one; the second stays untouched.
    QTest::keyClicks(control<QTextEdit>(edited, "RichEdit1"), QStringLiteral("Pirates here"));
    int asked = 0;
    // Both windows share one asker, so `asked` counts questions from either; only the edited one
    // may ask.
    for (ResultsWindow* w : {edited.data(), clean.data()}) {
        w->setDiscardAsker([&](QWidget*, const QString&) {
            ++asked;
            return static_cast<QMessageBox::StandardButton>(answer);
        });
    }
    // The map's Close button closes its system windows too; after releaseClosed the QPointers tell
    // which were deleted.
    click(opened.map, "Close");
    releaseClosed();
    QCOMPARE(asked, 1);
    QVERIFY(!clean);
    QCOMPARE(bool(edited), kept);
    QCOMPARE(bool(opened.map), kept);
    // On Discard the map and both windows are gone, leaving nothing more to check.
    if (!kept) return;
    QVERIFY(edited->isVisible() && opened.map->isVisible());
    // The kept edited window answers Discard from now on, so a later close of it, as when
    // MapOpened goes away, does not ask again.
    edited->setDiscardAsker([](QWidget*, const QString&) { return QMessageBox::Discard; });
}

void MapWindowTest::zoomStopsAtItsBounds_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("eighths");  // of a degree, a wheel's turn
    QTest::addColumn<double>("bound");
    QTest::addColumn<QString>("shown");
    // Wheel rows have key 0 and key rows have 0 eighths; the bound is the zoom factor, 4.0 shown
    // as "400%" and 0.25 as "25%".
    QTest::newRow("wheel in") << 0 << 120 << 4.0 << QStringLiteral("400%");
    QTest::newRow("wheel out") << 0 << -120 << 0.25 << QStringLiteral("25%");
    QTest::newRow("touchpad in") << 0 << 40 << 4.0 << QStringLiteral("400%");
    QTest::newRow("ctrl plus") << int(Qt::Key_Plus) << 0 << 4.0 << QStringLiteral("400%");
    QTest::newRow("ctrl equal") << int(Qt::Key_Equal) << 0 << 4.0 << QStringLiteral("400%");
    QTest::newRow("ctrl minus") << int(Qt::Key_Minus) << 0 << 0.25 << QStringLiteral("25%");
}

// Far past either end the zoom stays at the end, and Ctrl+0 fits the whole map again.
void MapWindowTest::zoomStopsAtItsBounds() {
    QFETCH(int, key);
    QFETCH(int, eighths);
    QFETCH(double, bound);
    QFETCH(QString, shown);
    MapOpened opened;
    QVERIFY(opened.active());
    // Twice the turns from one end to the other, a touchpad's third of a notch at a time.
    for (std::size_t i = 0; i < 6 * kZoomSteps.size(); ++i) {
        // Key rows press Ctrl with the row's key on the map window; wheel rows send the row's
        // eighths to the view.
        if (key) {
            QTest::keyClick(opened.map, Qt::Key(key), Qt::ControlModifier);
        } else {
            wheel(opened.view, eighths);
        }
    }
    // Exact comparison: the zoom must sit on the bound itself, not past it.
    QCOMPARE(opened.view->zoom(), bound);
    QCOMPARE(control<QComboBox>(opened.map, "Zoom")->currentText(), shown);

    QTest::keyClick(opened.map, Qt::Key_0, Qt::ControlModifier);
    // Ctrl+0 sets zoom 0.0, the value the Zoom box shows as "Fit".
    QCOMPARE(opened.view->zoom(), 0.0);
    QCOMPARE(control<QComboBox>(opened.map, "Zoom")->currentText(), QStringLiteral("Fit"));
    QApplication::processEvents();  // the bars go
    // With both corner hexes 0101 and 0810 in view and no vertical range left, the whole subsector
    // fits.
    QVERIFY(inView(opened.view, {1, 1}) && inView(opened.view, {8, 10}));
    QCOMPARE(opened.view->verticalScrollBar()->maximum(), 0);
}

void MapWindowTest::keysScrollWithoutAClick_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("across");
    QTest::addColumn<int>("way");  // +1 down or right
    QTest::newRow("down") << int(Qt::Key_Down) << false << 1;
    QTest::newRow("up") << int(Qt::Key_Up) << false << -1;
    QTest::newRow("page down") << int(Qt::Key_PageDown) << false << 1;
    QTest::newRow("page up") << int(Qt::Key_PageUp) << false << -1;
    QTest::newRow("right") << int(Qt::Key_Right) << true << 1;
    QTest::newRow("left") << int(Qt::Key_Left) << true << -1;
}

// A sector, the window just opened and nothing clicked: the keys reach the map.
// A page moves most of the view's height.
void MapWindowTest::keysScrollWithoutAClick() {
    QFETCH(int, key);
    QFETCH(bool, across);
    QFETCH(int, way);
    MapOpened opened;
    // Size 1 is a sector, large enough for both bars to move by more than a page.
    opened.choose("Size", 1);
    QVERIFY(opened.active());
    QScrollBar* bar =
        across ? opened.view->horizontalScrollBar() : opened.view->verticalScrollBar();
    QVERIFY(bar->maximum() > bar->pageStep());
    // Starting midway lets every key move either way without meeting an end.
    bar->setValue(bar->maximum() / 2);
    const int before = bar->value();
    // The key goes to the window handle, taking the path a real press takes, and must reach the
    // view without any click having focused it.
    QTest::keyClick(opened.map->windowHandle(), Qt::Key(key));
    // Multiplying by `way` makes movement in the expected direction positive: for Up, a value
    // going from 500 to 480 gives (480 - 500) * -1 = 20.
    const int moved = (bar->value() - before) * way;
    QVERIFY2(moved > 0, qPrintable(QString::number(moved)));
    if (key == Qt::Key_PageDown || key == Qt::Key_PageUp)
        QVERIFY(moved > opened.view->viewport()->height() / 2);
}

void MapWindowTest::opensAtAReadableZoom_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<bool>("whole");
    // Laptop rows are 1000 by 700 pixels; only the subsector in the 1300-pixel-tall window is
    // expected to open whole.
    QTest::newRow("subsector, laptop") << 0 << QSize(1000, 700) << false;
    QTest::newRow("sector, laptop") << 1 << QSize(1000, 700) << false;
    QTest::newRow("subsector, tall screen") << 0 << QSize(1000, 1300) << true;
    QTest::newRow("sector, tall screen") << 1 << QSize(1000, 1300) << false;
}

// The map's text reads on screen; subsector A's middle hexes are in sight; a
// subsector that fits opens whole.
void MapWindowTest::opensAtAReadableZoom() {
    QFETCH(int, size);
    QFETCH(QSize, window);
    QFETCH(bool, whole);
    MapOpened opened;
    opened.map->resize(window);
    opened.choose("Size", size);
    QApplication::processEvents();  // the layout, then the bars it shows
    QApplication::processEvents();
    MapView* view = opened.view;
    // Scale times maplayout::kText is the map text's size in screen pixels, which must reach
    // kReadablePixels; a failure prints the scale.
    QVERIFY2(view->scale() * maplayout::kText >= kReadablePixels,
             qPrintable(QString::number(view->scale())));
    QVERIFY(inView(view, {4, 5}) && inView(view, {5, 6}));
    // Zoom 0 means Fit, so it must be 0 exactly when the row expects the whole subsector, and then
    // both corner hexes are in view.
    QCOMPARE(view->zoom() == 0, whole);
    if (whole) QVERIFY(inView(view, {1, 1}) && inView(view, {8, 10}));
}

// QTEST_MAIN builds the application the widgets need and runs every private slot; the .moc include
// supplies the Q_OBJECT code for a class defined in this .cpp.
QTEST_MAIN(MapWindowTest)
#include "mapwindow_test.moc"
