// The map window as a game master keeps a region in it: every edit undone and
// redone, the map saved and opened again as it was left, its file in the
// title, and a file Orrinth cannot read refused without changing the map.
#include <sstream>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QUndoStack>

#include "cli/gen.h"
#include "mapfile/keptmap.h"
#include "region/hexsummary.h"
#include "region/mapnames.h"
#include "ui/mapview.h"
#include "ui/mapwindow.h"
#include "ui/uidriver.h"

using namespace orrinth;
using namespace orrinth::test;

namespace {

constexpr std::uint64_t kSeed = 42;
constexpr std::uint64_t kPlaced = 777;

enum class Edit { rename, notes, amber, red, visited, empty, place, names };

// The answers the window's questions get, whatever they ask.
MapAskers scripted() {
    MapAskers askers;
    askers.rename = [](QWidget*, const QString&) { return QStringLiteral("New Hope"); };
    askers.notes = [](QWidget*, const QString&, const QString&) {
        return QStringLiteral("Pirates <b>here</b>.\nThe port is closed.");
    };
    askers.place = [](QWidget*, Hex hex, std::uint64_t) {
        return std::optional<HexSite>({hex, kPlaced, "Placed"});
    };
    askers.names = [](QWidget*, const MapNames& names, MapSize size) {
        MapNames named = names;
        if (size == MapSize::sector) named.sector = "The Reach";
        named.subsector('A') = "Kalora Drift";
        return std::optional<MapNames>(named);
    };
    return askers;
}

struct Window {
    Window() : map(new MapWindow([] { return kSeed; }, NumFormat{})) {
        isolateSettings();
        map->setMapAskers(scripted());
        map->show();
        map->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(map));
        view = control<MapView>(map, "MapView");
        view->setFocus();
    }
    ~Window() {
        if (!map) return;
        map->setDiscardAsker([](QWidget*, const QString&) { return QMessageBox::Discard; });
        map->close();
        releaseClosed();
    }
    // A hex picked with the right button, as the keys need; the left one would
    // open its system.
    void pick(Hex hex) {
        QTest::mouseClick(view->viewport(), Qt::RightButton, {}, view->pointOf(hex));
        QCOMPARE(map->pickedHex().value_or(Hex{0, 0}), hex);
    }
    Hex firstEmpty() const {
        Hex hex{1, 1};
        while (hexat(map->map(), hex)) ++hex.row;
        return hex;
    }
    QPointer<MapWindow> map;
    MapView* view = nullptr;
};

// orrinth-gen --seed S --name N with the map's boxes: what a hex's summary is made of.
HexSummary summaryOf(const HexSite& site, const RegionFlags& flags) {
    const Generation g = generate({site.seed, 0, site.name, flags, {}});
    return summarisehex(site, g.sys, g.passes);
}

void expectSameMap(const RegionMap& a, const RegionMap& b) {
    QCOMPARE(a.request.seed, b.request.seed);
    QVERIFY(a.request.size == b.request.size);
    QVERIFY(a.request.density == b.request.density);
    QVERIFY(a.request.flags == b.request.flags);
    QCOMPARE(a.names.sector, b.names.sector);
    QVERIFY(a.names.subsectors == b.names.subsectors);
    QCOMPARE(a.hexes.size(), b.hexes.size());
    for (std::size_t i = 0; i < a.hexes.size(); ++i) {
        QCOMPARE(hexcode(a.hexes[i].site.hex), hexcode(b.hexes[i].site.hex));
        QCOMPARE(a.hexes[i].site.seed, b.hexes[i].site.seed);
        QCOMPARE(a.hexes[i].site.name, b.hexes[i].site.name);
        QCOMPARE(bestworldline(a.hexes[i]), bestworldline(b.hexes[i]));
        QCOMPARE(a.hexes[i].planets, b.hexes[i].planets);
    }
    QCOMPARE(a.marks.size(), b.marks.size());
    for (std::size_t i = 0; i < a.marks.size(); ++i) {
        QCOMPARE(hexcode(a.marks[i].hex), hexcode(b.marks[i].hex));
        QCOMPARE(a.marks[i].note, b.marks[i].note);
        QVERIFY(a.marks[i].zone == b.marks[i].zone);
        QCOMPARE(a.marks[i].visited, b.marks[i].visited);
    }
}

// The edit made on `hex`, by its key on the map or its menu's slot.
void make(Window& w, Edit edit, Hex hex) {
    if (edit != Edit::names) w.pick(hex);
    switch (edit) {
        case Edit::rename:
            QTest::keyClick(w.view, Qt::Key_F2);
            break;
        case Edit::notes:
            QTest::keyClick(w.view, Qt::Key_N);
            break;
        case Edit::amber:
            QTest::keyClick(w.view, Qt::Key_A);
            break;
        case Edit::red:
            QTest::keyClick(w.view, Qt::Key_R);
            break;
        case Edit::visited:
            QTest::keyClick(w.view, Qt::Key_V);
            break;
        case Edit::empty:
            QTest::keyClick(w.view, Qt::Key_Delete);
            break;
        case Edit::place:
            QTest::keyClick(w.view, Qt::Key_Insert);
            break;
        case Edit::names:
            w.map->editNames();
            break;
    }
}

// Whether the map shows the edit made on `hex`.
bool shows(const RegionMap& map, Edit edit, Hex hex) {
    const HexSummary* system = hexat(map, hex);
    const HexMarks* marks = marksat(map, hex);
    switch (edit) {
        case Edit::rename:
            // Its seed kept, its summary that of orrinth-gen --seed S --name "New Hope".
            return system && system->site.name == "New Hope" &&
                   bestworldline(*system) ==
                       bestworldline(summaryOf(system->site, map.request.flags));
        case Edit::notes:
            return marks && marks->note == "Pirates <b>here</b>.\nThe port is closed.";
        case Edit::amber:
            return marks && marks->zone == TravelZone::amber;
        case Edit::red:
            return marks && marks->zone == TravelZone::red;
        case Edit::visited:
            return marks && marks->visited;
        case Edit::empty:
            return !system;
        case Edit::place:
            return system && system->site.seed == kPlaced && system->site.name == "Placed" &&
                   bestworldline(*system) ==
                       bestworldline(summaryOf(system->site, map.request.flags));
        case Edit::names:
            return map.names.subsector('A') == "Kalora Drift";
    }
    return false;
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

std::string orrinthGen(std::vector<std::string> args) {
    std::ostringstream out;
    std::ostringstream err;
    if (rungen(args, out, err) != 0) qFatal("orrinth-gen: %s", err.str().c_str());
    return out.str();
}

// "Save As…" answered with `path` and `filter`.
void saveAs(MapWindow* map, const QString& path, const QString& filter) {
    map->setSaveChooser([=](QWidget*, const QString&, const QStringList& filters) {
        if (!filters.contains(filter)) qFatal("the dialog offers no %s", qPrintable(filter));
        return std::optional<SaveChoice>({path, filter});
    });
    map->setReplaceAsker([](QWidget*, const QString&) { return true; });
    map->saveAs();
}

}  // namespace

Q_DECLARE_METATYPE(Edit)

class MapKeepingTest : public QObject {
    Q_OBJECT
  private slots:
    void eachEditIsUndoneAndRedone_data();
    void eachEditIsUndoneAndRedone();
    void aSavedMapOpensAsItWasLeft();
    void unreadableFilesLeaveTheMapAsItWas_data();
    void unreadableFilesLeaveTheMapAsItWas();
    void thePlayersMapIsOrrinthGensPlayersHalf();
    void aNoteTheGameMasterEditedIsKeptAndTold();
    void theTooltipTellsNotesZoneAndDistance();
    void drawingAnotherMapAsksFirst();
};

void MapKeepingTest::eachEditIsUndoneAndRedone_data() {
    QTest::addColumn<Edit>("edit");
    QTest::newRow("rename world") << Edit::rename;
    QTest::newRow("notes") << Edit::notes;
    QTest::newRow("amber zone") << Edit::amber;
    QTest::newRow("red zone") << Edit::red;
    QTest::newRow("visited") << Edit::visited;
    QTest::newRow("empty hex") << Edit::empty;
    QTest::newRow("place system") << Edit::place;
    QTest::newRow("names") << Edit::names;
}

// Ctrl+Z gives back the map as it was, field by field, and the window is no
// longer edited; Ctrl+Shift+Z makes the edit again.
void MapKeepingTest::eachEditIsUndoneAndRedone() {
    QFETCH(Edit, edit);
    Window w;
    const Hex hex = edit == Edit::place ? w.firstEmpty() : w.map->map().hexes[2].site.hex;
    const RegionMap before = w.map->map();
    QVERIFY(!w.map->isWindowModified());
    make(w, edit, hex);
    QVERIFY(shows(w.map->map(), edit, hex));
    QVERIFY(w.map->isWindowModified());
    const RegionMap after = w.map->map();

    QTest::keyClick(w.view, Qt::Key_Z, Qt::ControlModifier);
    expectSameMap(w.map->map(), before);
    QVERIFY(!w.map->isWindowModified());
    QTest::keyClick(w.view, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    expectSameMap(w.map->map(), after);
    QVERIFY(w.map->isWindowModified());
}

// Every kind of edit at once, saved as a kept map: the title names the file
// without a mark, orrinth-gen --from writes from it the JSON Lines the window
// saves, a later edit marks the title and the close question names the file,
// and the file opens in another window as the map was saved.
void MapKeepingTest::aSavedMapOpensAsItWasLeft() {
    QTemporaryDir dir;
    const QString kept = dir.filePath(QStringLiteral("reach.orrmap"));
    Window w;
    const std::vector<HexSummary> hexes = w.map->map().hexes;
    make(w, Edit::names, {});
    make(w, Edit::rename, hexes[0].site.hex);
    make(w, Edit::notes, hexes[1].site.hex);
    make(w, Edit::red, hexes[1].site.hex);
    make(w, Edit::visited, hexes[2].site.hex);
    make(w, Edit::empty, hexes[3].site.hex);
    make(w, Edit::place, w.firstEmpty());
    make(w, Edit::notes, w.firstEmpty());  // a note on an empty hex
    saveAs(w.map, dir.filePath(QStringLiteral("reach")),
           dialogFilter(FileFormat::orrmap, SaveDialog::map));
    QCOMPARE(w.map->mapFile().value_or(""), utf8(kept));
    QVERIFY(!w.map->isWindowModified());
    QVERIFY2(w.map->windowTitle().contains(QStringLiteral("Kalora Drift")) &&
                 w.map->windowTitle().contains(QStringLiteral("\u2014 reach.orrmap[*]")),
             qPrintable(w.map->windowTitle()));

    const QString lines = dir.filePath(QStringLiteral("reach.jsonl"));
    saveAs(w.map, lines, jsonLinesFilter());
    QCOMPARE(w.map->mapFile().value_or(""), utf8(kept));  // an export leaves the file
    QCOMPARE(fileBytes(lines),
             QByteArray::fromStdString(orrinthGen({"--from", utf8(kept), "--format", "json"})));

    make(w, Edit::amber, hexes[4].site.hex);
    QVERIFY(w.map->isWindowModified());
    QString asked;
    w.map->setDiscardAsker([&](QWidget*, const QString& file) {
        asked = file;
        return QMessageBox::Cancel;
    });
    w.map->close();
    QVERIFY(w.map && w.map->isVisible());
    QCOMPARE(asked, QStringLiteral("reach.orrmap"));
    w.map->edits().undo();

    Window again;
    QVERIFY(again.map->openFile(utf8(kept)));
    expectSameMap(again.map->map(), w.map->map());
    QCOMPARE(again.map->mapFile().value_or(""), utf8(kept));
    QVERIFY(!again.map->isWindowModified());
}

void MapKeepingTest::unreadableFilesLeaveTheMapAsItWas_data() {
    RegionMap map;
    map.request.seed = 5;
    const QByteArray kept = QByteArray::fromStdString(keptmapbytes(map));
    QVERIFY(kept.contains("\"orrinthmap\": 1,"));
    QByteArray later = kept;
    later.replace("\"orrinthmap\": 1,", "\"orrinthmap\": 99,");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a later format") << later << QStringLiteral("A map file of a later Orrinth");
    QTest::newRow("no map") << QByteArray("{\"orrinthmap\": 1, \"map\": \"galaxy\"}")
                            << QStringLiteral("subsector or sector");
}

// One message naming the file and why; the map shown stays, and its file.
void MapKeepingTest::unreadableFilesLeaveTheMapAsItWas() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.orrmap"));
    writeFile(path, bytes);
    Window w;
    const RegionMap before = w.map->map();
    const QString title = w.map->windowTitle();
    QVERIFY(!w.map->openFile(utf8(path)));
    expectSameMap(w.map->map(), before);
    QCOMPARE(w.map->windowTitle(), title);
    const QList<QMessageBox*> boxes = w.map->findChildren<QMessageBox*>();
    QCOMPARE(boxes.size(), 1);
    const QString text = boxes.front()->text();
    QVERIFY2(text.startsWith(QStringLiteral("The map in ") + path + QStringLiteral(" could not")) &&
                 text.contains(reason),
             qPrintable(text));
}

// The players' JSON Lines are those of orrinth-gen --from --players, holding
// no note; their dialog offers no kept map, which would hold every seed.
void MapKeepingTest::thePlayersMapIsOrrinthGensPlayersHalf() {
    QTemporaryDir dir;
    const QString kept = dir.filePath(QStringLiteral("reach.orrmap"));
    Window w;
    const std::vector<HexSummary> hexes = w.map->map().hexes;
    make(w, Edit::visited, hexes[0].site.hex);
    make(w, Edit::notes, hexes[1].site.hex);
    saveAs(w.map, kept, dialogFilter(FileFormat::orrmap, SaveDialog::map));

    const QString lines = dir.filePath(QStringLiteral("players.jsonl"));
    QStringList offered;
    w.map->setSaveChooser([&](QWidget*, const QString&, const QStringList& filters) {
        offered = filters;
        return std::optional<SaveChoice>({lines, jsonLinesFilter()});
    });
    w.map->savePlayersMap();
    QVERIFY(!offered.contains(dialogFilter(FileFormat::orrmap, SaveDialog::map)));
    QVERIFY(offered.contains(notesFilter()));
    const QByteArray written = fileBytes(lines);
    QCOMPARE(written, QByteArray::fromStdString(
                          orrinthGen({"--from", utf8(kept), "--players", "--format", "json"})));
    QVERIFY(!written.contains("Pirates"));
    QCOMPARE(w.map->mapFile().value_or(""), utf8(kept));
}

// Saved into its folder again, the window keeps the note whose generated part
// the game master changed, and tells its name.
void MapKeepingTest::aNoteTheGameMasterEditedIsKeptAndTold() {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("notes"));
    Window w;
    QString told;
    w.map->setKeptTeller([&](QWidget*, const QString& names) { told += names; });
    w.map->setFolderAsker([](QWidget*, const QString&) { return true; });
    saveAs(w.map, folder, notesFilter());
    QVERIFY(told.isEmpty());

    const HexSite& site = w.map->map().hexes[0].site;
    const QString name = QString::fromStdString(hexcode(site.hex) + " " + site.name + ".md");
    const QString note = QDir(folder).filePath(name);
    QByteArray bytes = fileBytes(note);
    const qsizetype end = bytes.indexOf("<!-- orrinth:end -->");
    QVERIFY(end > 0);
    bytes.insert(end, "A line the game master wrote inside.\n");
    writeFile(note, bytes);
    saveAs(w.map, folder, notesFilter());
    QCOMPARE(told, name);
    QCOMPARE(fileBytes(note), bytes);
}

// Resting on a hex with notes and a zone, three hexes down from the picked one
// (0101 to 0104: a column's hexes are one parsec apart).
void MapKeepingTest::theTooltipTellsNotesZoneAndDistance() {
    Window w;
    const Hex marked{1, 4};
    make(w, Edit::notes, marked);
    make(w, Edit::red, marked);
    w.pick({1, 1});
    const QPoint at = w.view->pointOf(marked);
    QTest::mouseMove(w.view->viewport(), at);
    QCOMPARE(control<QLabel>(w.map, "Status")->text(),
             QStringLiteral("0104 lies 3 parsecs (%1 light years) from 0101")
                 .arg(QLocale().toString(9.78, 'f', 2)));
    QHelpEvent help(QEvent::ToolTip, at, w.view->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(w.view->viewport(), &help);
    const QString tip = QToolTip::text();
    for (const QString& line : {QStringLiteral("Red zone"),
                                QStringLiteral("Pirates &lt;b&gt;here&lt;/b&gt;.<br>The port"),
                                QStringLiteral("3 parsecs from 0101")})
        QVERIFY2(tip.contains(line), qPrintable(tip));
}

// Another density on an edited map: Cancel keeps the map and puts the control
// back; Discard draws the new map, with nothing left to undo.
void MapKeepingTest::drawingAnotherMapAsksFirst() {
    Window w;
    make(w, Edit::red, w.map->map().hexes[0].site.hex);
    const RegionMap edited = w.map->map();
    auto* density = control<QComboBox>(w.map, "Density");
    const int before = density->currentIndex();
    QMessageBox::StandardButton answer = QMessageBox::Cancel;
    int asked = 0;
    w.map->setDiscardAsker([&](QWidget*, const QString&) {
        ++asked;
        return answer;
    });
    density->setCurrentIndex(before - 1);
    QCOMPARE(asked, 1);
    expectSameMap(w.map->map(), edited);
    QCOMPARE(density->currentIndex(), before);

    answer = QMessageBox::Discard;
    density->setCurrentIndex(before - 1);
    QCOMPARE(asked, 2);
    QVERIFY(w.map->map().marks.empty());
    QVERIFY(w.map->map().request.density != edited.request.density);
    QVERIFY(!w.map->edits().canUndo() && !w.map->isWindowModified());
}

QTEST_MAIN(MapKeepingTest)
#include "mapkeeping_test.moc"
