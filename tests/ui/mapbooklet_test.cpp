// The map window's booklet: saved, the bytes orrinth-gen --from writes for the
// map as the window shows it; a name the system refuses, told with nothing
// left behind; printed, exactly the pages asked for.
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstring>
#include <sstream>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPageRanges>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "cli/gen.h"
#include "mapfile/booklet.h"
#include "print/pdfdocument.h"
#include "region/mapnames.h"
#include "ui/bookletfile.h"
#include "ui/mapprint.h"
#include "ui/mapwindow.h"
#include "ui/uidriver.h"

using namespace orrinth;
using namespace orrinth::test;

namespace {

// The window's seed source returns this, so the proposed booklet name below contains "seed42".
constexpr std::uint64_t kSeed = 42;
// Enough to tell pages apart, little enough to draw a subsector's quickly.
constexpr int kTestDotsPerInch = 24;

// Canned answers in place of the edit dialogs: a world renamed "New Hope", notes "Pirates here.",
// and subsector A named "Kalora Drift", all applied by editNames, renameWorld and editNotes.
MapAskers renaming() {
    MapAskers askers;
    askers.rename = [](QWidget*, const QString&) { return QStringLiteral("New Hope"); };
    askers.notes = [](QWidget*, const QString&, const QString&) {
        return QStringLiteral("Pirates here.");
    };
    askers.names = [](QWidget*, const MapNames& names, MapSize) {
        MapNames named = names;
        named.subsector('A') = "Kalora Drift";
        return std::optional<MapNames>(named);
    };
    return askers;
}

// Owns one shown map window for a test; map is a QPointer so it reads null if the window deletes
// itself after closing.
struct Window {
    Window() : map(new MapWindow([] { return kSeed; }, NumFormat{})) {
        isolateSettings();
        map->setMapAskers(renaming());
        // Any replace question is answered yes unless a test installs its own asker.
        map->setReplaceAsker([](QWidget*, const QString&) { return true; });
        map->show();
    }
    ~Window() {
        // Answers the unsaved-changes question with Discard so closing an edited map cannot wait
        // on a dialog, then releases the closed window.
        map->setDiscardAsker([](QWidget*, const QString&) { return QMessageBox::Discard; });
        map->close();
        releaseClosed();
    }
    void trigger(const QString& text) {
        // The first action whose text matches exactly, including "&" and the ellipsis, is
        // triggered; the return ends the loop so QFAIL only runs when none matched.
        for (QAction* action : map->findChildren<QAction*>())
            if (action->text() == text) return action->trigger();
        QFAIL(qPrintable(text + QStringLiteral(" is not in the menu")));
    }
    void saveTo(const QString& path, const QString& filter, const QString& menu) {
        // The installed chooser aborts the whole run with qFatal if the save dialog would not
        // offer the filter, and otherwise answers with path and filter as if the user picked them.
        map->setSaveChooser([=](QWidget*, const QString&, const QStringList& filters) {
            if (!filters.contains(filter)) qFatal("the dialog offers no %s", qPrintable(filter));
            return std::optional<SaveChoice>({path, filter});
        });
        trigger(menu);
    }
    QPointer<MapWindow> map;
};

// An unreadable or missing file reads as empty, so comparisons fail on content instead of
// throwing.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs the orrinth-gen command line in this process and returns what it wrote to standard output;
// a nonzero exit aborts the test run with its error text.
std::string orrinthGen(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    if (rungen(args, out, err) != 0) qFatal("orrinth-gen: %s", err.str().c_str());
    return out.str();
}

// Counts "/Type /Page" entries followed by anything but "s", so the "/Pages" tree node is not
// counted; e.g. a two-page file with one /Pages node gives 2; Latin-1 keeps every byte.
int pdfPages(const QByteArray& pdf) {
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    return static_cast<int>(QString::fromLatin1(pdf).count(page));
}

// No file may be written past `bytes` while it lives: a disk that fills up.
struct FileSizeLimit {
    // Saves the current limit, ignores SIGXFSZ so an oversized write fails with EFBIG instead of
    // killing the process, and lowers only the soft limit, keeping the hard one.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, SIG_IGN);  // a write fails with EFBIG instead
        const rlimit limit{bytes, before.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the saved limit; copying is deleted so the restore happens once.
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &before); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    rlimit before{};
};

// The three ways the system refuses a booklet save in the test below.
enum class Refusal { missingFolder, fifoWithoutReader, diskFull };

}  // namespace

Q_DECLARE_METATYPE(Refusal)

class MapBookletTest : public QObject {
    Q_OBJECT
  private slots:
    void theSavedBookletIsOrrinthGensForTheMapAsShown();
    void aBookletTheSystemRefusesIsToldAndLeavesNothing_data();
    void aBookletTheSystemRefusesIsToldAndLeavesNothing();
    void printingGivesExactlyThePagesAskedFor_data();
    void printingGivesExactlyThePagesAskedFor();
    void printFromTheMenuHonoursTheDialogsRange();
};

// The window's names, renamed world and marks are in it: the same bytes as
// orrinth-gen --from the map saved from the window, on the locale's paper; a
// name without .pdf gets it, and saving again asks before replacing.
void MapBookletTest::theSavedBookletIsOrrinthGensForTheMapAsShown() {
    QTemporaryDir dir;
    Window w;
    // A new window starts on a subsector map, the size whose booklet orrinth-gen is compared
    // against.
    QVERIFY(w.map->map().request.size == MapSize::subsector);
    // Copied before editing so the picks below use the hexes as they were first drawn.
    const std::vector<HexSummary> hexes = w.map->map().hexes;
    w.map->editNames();
    w.map->pickHex(hexes[0].site.hex);
    w.map->renameWorld();
    w.map->pickHex(hexes[1].site.hex);
    w.map->editNotes();
    w.map->setZone(TravelZone::red);
    const QString kept = dir.filePath(QStringLiteral("reach.orrmap"));
    // Saving the edited map as a kept map gives orrinth-gen --from the same map the window shows.
    w.saveTo(kept, dialogFilter(FileFormat::orrmap, SaveDialog::map),
             QStringLiteral("Save &As\u2026"));

    QString proposed;
    QStringList offered;
    // Records what the booklet dialog proposes and offers, and answers "reach" with no extension.
    w.map->setSaveChooser([&](QWidget*, const QString& shown, const QStringList& filters) {
        proposed = shown;
        offered = filters;
        return std::optional<SaveChoice>({dir.filePath(QStringLiteral("reach")), bookletFilter()});
    });
    w.trigger(QStringLiteral("Save &booklet\u2026"));
    QCOMPARE(offered, QStringList{bookletFilter()});
    // The proposed name is built from the map size and the seed.
    QVERIFY2(proposed.endsWith(QStringLiteral("/subsector-seed42-booklet.pdf")),
             qPrintable(proposed));
    const bool inches = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
    const QByteArray expected = QByteArray::fromStdString(
        orrinthGen({"--from", utf8(kept), "--format", "pdf", "--paper", inches ? "letter" : "a4"}));
    // The chosen "reach" was saved as reach.pdf, so the window added the extension.
    const QByteArray saved = fileBytes(dir.filePath(QStringLiteral("reach.pdf")));
    QVERIFY2(saved == expected, qPrintable(QStringLiteral("%1 bytes saved, orrinth-gen's %2")
                                               .arg(saved.size())
                                               .arg(expected.size())));

    QStringList asked;
    // Records each replace question and declines it, so the existing file must stay untouched.
    w.map->setReplaceAsker([&](QWidget*, const QString& shown) {
        asked << shown;
        return false;
    });
    int chosen = 0;
    w.map->setSaveChooser(
        [&](QWidget*, const QString&, const QStringList&) -> std::optional<SaveChoice> {
            // Only the first call picks reach.PDF; any later call gets nullopt, which ends the
            // save.
            return ++chosen == 1 ? std::optional<SaveChoice>(
                                       {dir.filePath(QStringLiteral("reach.PDF")), bookletFilter()})
                                 : std::nullopt;
        });
    // With reach.PDF existing, the upper-case extension must be taken as a PDF name and lead to
    // one replace question about that exact path.
    QFile::rename(dir.filePath(QStringLiteral("reach.pdf")),
                  dir.filePath(QStringLiteral("reach.PDF")));
    w.trigger(QStringLiteral("Save &booklet\u2026"));
    QCOMPARE(asked, QStringList{dir.filePath(QStringLiteral("reach.PDF"))});
    // Declining left the earlier booklet in place, byte for byte.
    QCOMPARE(fileBytes(dir.filePath(QStringLiteral("reach.PDF"))), expected);
}

// Reasons are the C library's strerror texts in the local encoding, which the message is expected
// to contain.
void MapBookletTest::aBookletTheSystemRefusesIsToldAndLeavesNothing_data() {
    QTest::addColumn<Refusal>("refusal");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a folder that is not there")
        << Refusal::missingFolder << QString::fromLocal8Bit(std::strerror(ENOENT));
    QTest::newRow("a FIFO nobody reads")
        << Refusal::fifoWithoutReader << QString::fromLocal8Bit(std::strerror(ENXIO));
    QTest::newRow("a disk that fills up mid-way")
        << Refusal::diskFull << QString::fromLocal8Bit(std::strerror(EFBIG));
}

// One message naming the file and the system's reason; the folder holds what
// it held, an old booklet as it was, no temporary beside it.
void MapBookletTest::aBookletTheSystemRefusesIsToldAndLeavesNothing() {
    QFETCH(Refusal, refusal);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("booklet.pdf"));
    if (refusal == Refusal::missingFolder) path = dir.filePath(QStringLiteral("gone/booklet.pdf"));
    // The FIFO is made before the folder is listed, so it is part of what must remain afterwards.
    if (refusal == Refusal::fifoWithoutReader) QCOMPARE(::mkfifo(QFile::encodeName(path), 0600), 0);
    const QByteArray old("an old booklet");
    // An existing booklet sits at the path, so a failed save must leave it as it was.
    if (refusal == Refusal::diskFull) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
    }
    // Hidden and system entries are listed too, so a leftover temporary file would show in the
    // final comparison.
    const QStringList before =
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    Window w;
    {
        // A 64 KiB limit applies only to the disk-full row; the braces end it before the checks
        // and before the window closes.
        const FileSizeLimit limit(refusal == Refusal::diskFull ? 64 * 1024 : RLIM_INFINITY);
        w.saveTo(path, bookletFilter(), QStringLiteral("Save &booklet\u2026"));
    }
    const QList<QMessageBox*> boxes = w.map->findChildren<QMessageBox*>();
    // Exactly one message box: the refusal is told once.
    QCOMPARE(boxes.size(), 1);
    const QString text = boxes.front()->text();
    QVERIFY2(text.startsWith(QStringLiteral("The booklet could not be saved to ") + path) &&
                 text.contains(reason),
             qPrintable(text));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), before);
    // After the failed write the old booklet still holds its old bytes.
    if (refusal == Refusal::diskFull) QCOMPARE(fileBytes(path), old);
}

void MapBookletTest::printingGivesExactlyThePagesAskedFor_data() {
    QTest::addColumn<QString>("ranges");
    // An empty page list with an empty range means every page of the booklet.
    QTest::addColumn<QList<int>>("pages");  // negative: counted from the booklet's end
    QTest::newRow("every page") << QString() << QList<int>{};
    QTest::newRow("one page") << QStringLiteral("3") << QList<int>{3};
    QTest::newRow("two ranges") << QStringLiteral("1,4-5") << QList<int>{1, 4, 5};
    // The -1 becomes total - 1 in the test; e.g. with 8 pages the range becomes "7-9999" and the
    // expected pages are 7 and 8 (0 counts as total).
    QTest::newRow("past the end") << QStringLiteral("-1-9999") << QList<int>{-1, 0};
}

// On a PDF printer: the pages printed are those asked for that the booklet
// has, the file holds as many, and none asked for prints every page of the
// booklet's PDF: the printout breaks its pages where the PDF does.
void MapBookletTest::printingGivesExactlyThePagesAskedFor() {
    QFETCH(QString, ranges);
    QFETCH(QList<int>, pages);
    QTemporaryDir dir;
    Window w;
    const RegionMap map = w.map->map();
    // The printer writes a PDF at 24 dots per inch, so drawing stays quick.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("printed.pdf")));
    printer.setResolution(kTestDotsPerInch);
    // The booklet is drawn in memory on the printer's paper, so its page breaks match the
    // printout; page() - 1 is taken as the number of pages drawn.
    PdfDocument booklet(papersize(printerPaper(printer)), "");
    QVERIFY(drawbooklet(map, booklet));
    const int total = booklet.page() - 1;
    // More than six pages, so "3", "4-5" and the total - 1 range all fall inside the booklet.
    QVERIFY(total > 6);
    std::vector<int> wanted;
    if (ranges.isEmpty()) {
        for (int page = 1; page <= total; ++page) wanted.push_back(page);
    } else {
        for (const int page : pages) wanted.push_back(page > 0 ? page : total + page);
        ranges.replace(QStringLiteral("-1-"), QString::number(total - 1) + QLatin1Char('-'));
    }
    // printBooklet returns the page numbers it printed, in order, which must be those asked for
    // that exist.
    QCOMPARE(printBooklet(map, printer, QPageRanges::fromString(ranges)), wanted);
    // The written PDF must hold exactly as many pages as were reported.
    QCOMPARE(pdfPages(fileBytes(printer.outputFileName())), static_cast<int>(wanted.size()));
}

// File > Print… takes the range chosen in its dialog, and prints the map as
// shown on the printer's paper.
void MapBookletTest::printFromTheMenuHonoursTheDialogsRange() {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
    Window w;
    // Stands in for the print dialog: it sets up a Letter PDF printer with range 2-3 and returns
    // true, as if the user accepted.
    w.map->setPrintRunner([&](QPrintDialog& dialog) {
        QPrinter& printer = *dialog.printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setResolution(kTestDotsPerInch);
        printer.setPageSize(QPageSize(QPageSize::Letter));
        printer.setPrintRange(QPrinter::PageRange);
        printer.setPageRanges(QPageRanges::fromString(QStringLiteral("2-3")));
        return true;
    });
    w.trigger(QStringLiteral("&Print\u2026"));
    const QByteArray printed = fileBytes(pdf);
    QCOMPARE(pdfPages(printed), 2);
    // Letter at the test's resolution: 8.5 x 11 inches of 24 dots.
    static const QRegularExpression letter(QStringLiteral("/Width\\s+204\\s+/Height\\s+264\\s"));
    // Both printed pages carry the Letter size at 24 dots per inch: 8.5 × 24 = 204 wide, 11 × 24 =
    // 264 high.
    QCOMPARE(QString::fromLatin1(printed).count(letter), 2);
}

// QTEST_MAIN makes a full application object, which the map window's widgets need.
QTEST_MAIN(MapBookletTest)
#include "mapbooklet_test.moc"
