// The map window as a user meets it: opened from the star-name window, showing
// the region's hexes, telling what a hex holds, opening a hex's system, and
// saving what orrinth-gen --map writes.
#include <sstream>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHelpEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include "cli/gen.h"
#include "region/hexseeds.h"
#include "ui/diagramwindow.h"
#include "ui/mapsave.h"
#include "ui/mapview.h"
#include "ui/mapwindow.h"
#include "ui/uidriver.h"

using namespace orrinth;
using namespace orrinth::test;

namespace {

constexpr std::uint64_t kSeed = 42;

QByteArray filebytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file below a folder by its name there, with its bytes.
std::map<QString, QByteArray> folderbytes(const QString& folder) {
    std::map<QString, QByteArray> out;
    for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        out[QDir(folder).relativeFilePath(path)] = filebytes(path);
    }
    return out;
}

QStringList codes(const std::vector<HexSite>& sites) {
    QStringList out;
    for (const HexSite& site : sites) out << QString::fromStdString(hexcode(site.hex));
    return out;
}

// orrinth-gen run in-process with these arguments: its standard output.
std::string orrinthgen(std::vector<std::string> args) {
    std::ostringstream out;
    std::ostringstream err;
    if (rungen(args, out, err) != 0) qFatal("orrinth-gen: %s", err.str().c_str());
    return out.str();
}

struct MapOpened {
    MapOpened() : driver(kSeed) {
        QObject::connect(&driver.main, &StarNameWindow::mapOpened,
                         [this](MapWindow* w) { map = w; });
        click(&driver.main, "Map");
        view = control<MapView>(map, "MapView");
    }
    void choose(const char* combo, int index) {
        control<QComboBox>(map, combo)->setCurrentIndex(index);
    }

    Driver driver;
    QPointer<MapWindow> map;
    MapView* view = nullptr;
};

// Asks of "Save map…" answered from a script, and what was asked.
struct SaveScript {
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
    std::vector<SaveChoice> choices;
    bool answer = true;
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
};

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
    const MapRequest& request = opened.map->request();
    QCOMPARE(request.seed, kSeed);
    const std::vector<HexSite> sites = occupiedhexes(kSeed, request.size, request.density);
    QCOMPARE(opened.map->sites().size(), sites.size());
    QVERIFY(!sites.empty());
    const MapShape& shape = mapshape(request.size);
    std::size_t next = 0;  // sites come in the order of the hex numbers
    for (int c = 1; c <= shape.columns; ++c) {
        for (int r = 1; r <= shape.rows; ++r) {
            const Hex hex{c, r};
            const QPoint at = opened.view->pointOf(hex);
            const bool occupied = next < sites.size() && sites[next].hex == hex;
            QCOMPARE(opened.view->hexgroupAt(at) != nullptr, occupied);
            if (!occupied) continue;
            const HexSite& site = opened.map->sites()[next];
            QCOMPARE(site.seed, sites[next].seed);
            QCOMPARE(site.name, sites[next].name);
            QHelpEvent help(QEvent::ToolTip, at, opened.view->mapToGlobal(at));
            QCoreApplication::sendEvent(opened.view, &help);
            const QString tip = QToolTip::text();
            for (const std::string& fact :
                 {hexcode(hex) + " " + site.name, bestworldline(opened.map->summaries()[next])})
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
    control<QCheckBox>(opened.map, "CheckBox1")->setChecked(true);
    control<QCheckBox>(opened.map, "CheckBox3")->setChecked(true);
    const std::vector<HexSite>& sites = opened.map->sites();
    Hex emptyhex{1, 1};
    while (std::any_of(sites.begin(), sites.end(),
                       [&](const HexSite& s) { return s.hex == emptyhex; }))
        ++emptyhex.row;
    QTest::mouseClick(opened.view, Qt::LeftButton, {}, opened.view->pointOf(emptyhex));
    QVERIFY(!results);

    const HexSite& site = sites[sites.size() / 2];
    QTest::mouseClick(opened.view, Qt::LeftButton, {}, opened.view->pointOf(site.hex));
    QVERIFY(results);
    const Generation expected = generate({site.seed, 0, site.name, {true, false, true}, {}});
    QVERIFY(results->generation() == expected);
    results->close();
}

void MapWindowTest::enterDrawsTheTypedSeed() {
    MapOpened opened;
    auto* seed = control<QLineEdit>(opened.map, "Seed");
    seed->selectAll();
    QTest::keyClicks(seed, QStringLiteral("18446744073709551615"));
    QTest::keyClick(seed, Qt::Key_Return);
    QCOMPARE(opened.map->request().seed, std::numeric_limits<std::uint64_t>::max());
    QCOMPARE(codes(opened.map->sites()),
             codes(occupiedhexes(std::numeric_limits<std::uint64_t>::max(), MapSize::Subsector,
                                 Density::Standard)));
    QTest::keyClick(opened.map, Qt::Key_Escape);
    releaseclosed();
    QVERIFY(!opened.map);
}

void MapWindowTest::savesWhatOrrinthGenWrites_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("format");
    QTest::newRow("svg") << QStringLiteral("map") << svgfilter() << QStringLiteral("svg");
    QTest::newRow("json lines") << QStringLiteral("map.json") << svgfilter()
                                << QStringLiteral("json");
    QTest::newRow("notes") << QStringLiteral("notes") << notesfilter()
                           << QStringLiteral("markdown");
}

// Scattered hexes with the dark box: the same bytes as orrinth-gen --map, file for file.
void MapWindowTest::savesWhatOrrinthGenWrites() {
    QFETCH(QString, name);
    QFETCH(QString, filter);
    QFETCH(QString, format);
    MapOpened opened;
    opened.choose("Density", 2);
    control<QCheckBox>(opened.map, "CheckBox2")->setChecked(true);
    QTemporaryDir dir;
    SaveScript script;
    script.choices = {{dir.filePath(name), filter}};
    script.into(opened.map);
    click(opened.map, "SaveMap");

    std::vector<std::string> args{
        "--map",     "subsector", "--seed",   std::to_string(kSeed), "--density",
        "scattered", "--dark",    "--format", format.toStdString()};
    if (format == QLatin1String("markdown")) {
        const QString cli = dir.filePath(QStringLiteral("cli"));
        args.insert(args.end(), {"--output", cli.toStdString()});
        orrinthgen(args);
        const auto written = folderbytes(dir.filePath(name));
        QVERIFY(written.size() > 2);
        QVERIFY(written == folderbytes(cli));
    } else {
        const QString path =
            dir.filePath(format == QLatin1String("svg") ? name + QStringLiteral(".svg") : name);
        QCOMPARE(filebytes(path), QByteArray::fromStdString(orrinthgen(args)));
    }
    QVERIFY(script.asked.isEmpty());
}

void MapWindowTest::asksBeforeWritingOverFiles_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("question");
    QTest::newRow("a file") << jsonlinesfilter() << QStringLiteral("replace ");
    QTest::newRow("a folder holding a file") << notesfilter() << QStringLiteral("into ");
}

// Refused, the dialog comes again and nothing is written; agreed, it is.
void MapWindowTest::asksBeforeWritingOverFiles() {
    QFETCH(QString, filter);
    QFETCH(QString, question);
    MapOpened opened;
    QTemporaryDir dir;
    const bool folder = filter == notesfilter();
    const QString target =
        dir.filePath(folder ? QStringLiteral("notes") : QStringLiteral("m.jsonl"));
    const QString kept = folder ? target + QStringLiteral("/kept.txt") : target;
    if (folder) QDir(dir.path()).mkdir(QStringLiteral("notes"));
    QFile file(kept);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("mine");
    file.close();

    SaveScript script;
    script.choices = {{target, filter}};
    script.answer = false;
    script.into(opened.map);
    click(opened.map, "SaveMap");
    QCOMPARE(script.asked, QStringList{question + target});
    QCOMPARE(filebytes(kept), QByteArray("mine"));
    QCOMPARE(QDir(folder ? target : dir.path()).count(), 3u);  // ".", ".." and the one file

    script.choices = {{target, filter}};
    script.answer = true;
    click(opened.map, "SaveMap");
    if (folder) {
        QCOMPARE(filebytes(kept), QByteArray("mine"));
        QVERIFY(QFile::exists(target + QStringLiteral("/index.md")));
    } else {
        QVERIFY(filebytes(kept).startsWith("{\"mapformat\":1,"));
    }
}

QTEST_MAIN(MapWindowTest)
#include "mapwindow_test.moc"
