/*
 * Tests the saving paths of the results, diagram and map windows. Each window takes injected
 * callbacks in place of its dialogs: a save chooser that returns a path and a type filter or
 * nothing, a replace asker, and for maps a folder asker. After each save the test checks which
 * files exist and what bytes they hold, comparing them with combinedtext, rtfdocument, writesvg
 * and savedsystemfile output. Saver and Dialogs hold the callbacks and record what they were
 * shown. FileSizeLimit and filesystem calls make writes fail, or create links, changed modes and
 * FIFOs, so the tests can see how a save reports errors and what it leaves on disk.
 */
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <sys/resource.h>
#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include "diagram/svgwriter.h"
#include "readout/rtf.h"
#include "systemfile/systemsave.h"
#include "ui/diagramwindow.h"
#include "ui/folders.h"
#include "ui/mapsave.h"
#include "ui/mapwindow.h"
#include "ui/safewrite.h"
#include "ui/uidriver.h"

using namespace orrinth;
using namespace orrinth::test;

namespace {

// A file that cannot be opened reads as empty, so a missing file fails the byte comparisons
// instead of stopping the test.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& data) {
    QFile file(path);
    // QVERIFY returns only from this helper, so a failed write is recorded and the test carries
    // on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// A results window to save from, answering the save dialog with `path` and
// agreeing to replace a file.
struct Saver {
    Saver() : driver(77) {
        driver.accept(QStringLiteral("Sirius"));
        results = driver.proceed();
        // Every question about replacing a file is answered yes.
        results->setReplaceAsker([](QWidget*, const QString&) { return true; });
    }
    void save(const QString& path, const QString& filter) {
        // The chooser returns the same path and filter each time it is asked; the lambda copies
        // both, so it stays valid after save returns.
        results->setSaveChooser([=](QWidget*, const QString&, const QStringList&) {
            return std::optional<SaveChoice>({path, filter});
        });
        click(results, "Save");
    }
    // The plain text a text save should write, and the input to rtfdocument for an RTF save.
    std::string combined() const { return combinedtext(results->currentTexts()); }

    Driver driver;
    ResultsWindow* results = nullptr;
};

// The dialogs of a save: the name picked first, then a cancel; the questions
// asked about replacing a file, each answered `answer`.
struct Dialogs {
    Dialogs(const QString& path, const QString& filter, bool answer) {
        // The lambdas copy the path, filter and answer but write to proposals and asked through
        // this. A Dialogs object must therefore stay where it is while its callbacks are in use,
        // since a copy's callbacks would still fill the original's lists.
        chooser = [=, this](QWidget*, const QString& p, const QStringList&) {
            proposals << p;
            // Only the first offer is answered, so a save that reopens the dialog after a refused
            // replace ends with a cancel on its second offer.
            if (proposals.size() > 1) return std::optional<SaveChoice>();
            return std::optional<SaveChoice>({path, filter});
        };
        asker = [=, this](QWidget*, const QString& shown) {
            asked << shown;
            return answer;
        };
    }
    SaveChooser chooser;
    ReplaceAsker asker;
    QStringList proposals;
    QStringList asked;
};

// The names in a folder, as their bytes.
std::vector<std::string> namesIn(const QString& folder) {
    std::vector<std::string> names;
    // Entries are listed through the raw path, and their names are kept as bytes, so a name that
    // is not UTF-8 comes back unchanged.
    for (const auto& entry : std::filesystem::directory_iterator(rawPath(folder)))
        names.push_back(entry.path().filename().string());
    return names;
}

// Writing more than this many bytes fails with EFBIG, for root too.
struct FileSizeLimit {
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved);
        // Ignoring SIGXFSZ makes a write past the limit fail with EFBIG rather than end the
        // process.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved;
        // Only the soft limit is lowered; the hard limit stays as it was.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    // Restores the limit saved at construction when the object goes out of scope.
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved); }
    rlimit saved{};
};

}  // namespace

class SavingTest : public QObject {
    Q_OBJECT
  private slots:
    void eachDialogOffersItsTypesInOrder();
    void aNameGetsTheTypeOfItsExtensionOrFilter_data();
    void aNameGetsTheTypeOfItsExtensionOrFilter();
    void nameAndContentFollowTheChoice_data();
    void nameAndContentFollowTheChoice();
    void cancellingWritesNothing();
    void replacingAFileAsksFirst_data();
    void replacingAFileAsksFirst();
    void aFailedSaveReportsWhyAndKeepsTheOldFile_data();
    void aFailedSaveReportsWhyAndKeepsTheOldFile();
    void saveAsKeepsTheBytesOfANameThatIsNotUtf8_data();
    void saveAsKeepsTheBytesOfANameThatIsNotUtf8();
    void aRefusedNotesFolderGoesBackToTheFolderChoice_data();
    void aRefusedNotesFolderGoesBackToTheFolderChoice();
    void aSaveKeepsWhatTheFileIs_data();
    void aSaveKeepsWhatTheFileIs();
};

// As the windows have always shown them: the first is the type a dialog opens on.
void SavingTest::eachDialogOffersItsTypesInOrder() {
    // The first filter in each list is the type its dialog opens on.
    QCOMPARE(saveFilters(), QStringList({QStringLiteral("Text files (*.txt)"),
                                         QStringLiteral("Rich Text Format (*.rtf)"),
                                         QStringLiteral("Orrinth system (*.json)")}));
    QCOMPARE(pictureFilters(), QStringList({QStringLiteral("SVG picture (*.svg)"),
                                            QStringLiteral("PNG picture (*.png)")}));
    QCOMPARE(mapFilters(), QStringList({QStringLiteral("SVG picture (*.svg)"),
                                        QStringLiteral("JSON Lines (*.jsonl *.json)"),
                                        QStringLiteral("Folder of Markdown notes (*)"),
                                        QStringLiteral("Orrinth map (*.orrmap)")}));
}

void SavingTest::aNameGetsTheTypeOfItsExtensionOrFilter_data() {
    QTest::addColumn<int>("dialog");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("format");
    // Enums are stored as ints because the columns are declared as int.
    const auto row = [](const char* name, SaveDialog dialog, const char* typed, const char* filter,
                        const char* written, FileFormat format) {
        QTest::newRow(name) << static_cast<int>(dialog) << QString::fromUtf8(typed)
                            << QString::fromUtf8(filter) << QString::fromUtf8(written)
                            << static_cast<int>(format);
    };
    using enum SaveDialog;
    using enum FileFormat;
    const char* notes = "Folder of Markdown notes (*)";
    row("system file", readout, "a", "Orrinth system (*.json)", "a.json", json);
    // A known extension wins over the filter, whatever its case: "a.JSON" saved under the text
    // filter is written as JSON under the name as typed.
    row(".JSON under text", readout, "a.JSON", "Text files (*.txt)", "a.JSON", json);
    // With no filter the dialog's first type applies, and its extension is appended.
    row("no filter: text", readout, "a", "", "a.txt", text);
    row("no filter: svg", diagram, "a", "", "a.svg", svg);
    row(".Png under svg", diagram, "a.Png", "SVG picture (*.svg)", "a.Png", png);
    // A filter with two patterns appends the first, so "a" becomes "a.jsonl".
    row("json lines", map, "a", "JSON Lines (*.jsonl *.json)", "a.jsonl", json);
    row(".JSONL under svg", map, "a.JSONL", "SVG picture (*.svg)", "a.JSONL", json);
    // The notes type is a folder, so no extension is appended.
    row("notes folder", map, "a", notes, "a", markdown);
    row(".svg under notes", map, "a.svg", notes, "a.svg", svg);
    // .txt is not a type the map dialog offers, so it counts as part of the name and the default
    // .svg is appended.
    row("another dialog's .txt", map, "a.txt", "", "a.txt.svg", svg);
}

void SavingTest::aNameGetsTheTypeOfItsExtensionOrFilter() {
    QFETCH(int, dialog);
    QFETCH(QString, typed);
    QFETCH(QString, filter);
    QFETCH(QString, written);
    QFETCH(int, format);
    // dialogTarget works from the name and filter alone; nothing is written.
    const SaveTarget target = dialogTarget(static_cast<SaveDialog>(dialog), {typed, filter});
    QCOMPARE(target.path, written);
    QCOMPARE(static_cast<int>(target.format), format);
}

void SavingTest::nameAndContentFollowTheChoice_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("rtf");
    const QString txt = textFilter();
    const QString rtf = rtfFilter();
    QTest::newRow("proposed name, text") << "SystemReadout" << txt << "SystemReadout.txt" << false;
    QTest::newRow("proposed name, RTF") << "SystemReadout" << rtf << "SystemReadout.rtf" << true;
    QTest::newRow(".txt kept") << "notes.txt" << txt << "notes.txt" << false;
    // .txt is kept and wins over the RTF filter, so plain text is written.
    QTest::newRow(".txt under RTF filter") << "notes.txt" << rtf << "notes.txt" << false;
    QTest::newRow(".RTF under text filter") << "notes.RTF" << txt << "notes.RTF" << true;
    // "v2" is not a known extension, so the RTF filter appends .rtf and RTF is written.
    QTest::newRow("other dot") << "notes.v2" << rtf << "notes.v2.rtf" << true;
}

void SavingTest::nameAndContentFollowTheChoice() {
    QFETCH(QString, typed);
    QFETCH(QString, filter);
    QFETCH(QString, written);
    QFETCH(bool, rtf);
    QTemporaryDir dir;
    Saver saver;
    saver.save(dir.filePath(typed), filter);
    // Exactly one file appears, under the expected name.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{written});
    const std::string combined = saver.combined();
    // The bytes are compared in full: the combined text itself, or that text wrapped by
    // rtfdocument.
    QCOMPARE(fileBytes(dir.filePath(written)),
             QByteArray::fromStdString(rtf ? rtfdocument(combined) : combined));
}

void SavingTest::cancellingWritesNothing() {
    QTemporaryDir dir;
    Saver saver;
    saver.results->setSaveChooser(
        [](QWidget*, const QString&, const QStringList&) { return std::optional<SaveChoice>(); });
    click(saver.results, "Save");
    QVERIFY(QDir(dir.path()).isEmpty());
    // A cancel is silent; no message box is left on the window.
    QVERIFY(saver.results->findChild<QMessageBox*>() == nullptr);
}

void SavingTest::replacingAFileAsksFirst_data() {
    QTest::addColumn<QString>("existing");  // a file there before the save
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("written");  // the file the save ends up writing, if any
    QTest::addColumn<bool>("asked");
    const QString txt = textFilter();
    const QString rtf = rtfFilter();
    const QString svg = svgFilter();
    QTest::newRow("new name") << ""
                              << "notes" << txt << false << "notes.txt" << false;
    QTest::newRow("existing, confirmed") << "notes.txt"
                                         << "notes.txt" << txt << true << "notes.txt" << true;
    QTest::newRow("existing, refused") << "notes.txt"
                                       << "notes.txt" << txt << false << "" << true;
    // A name that only exists once its extension is added still triggers the question: typed
    // "notes" under RTF meets notes.rtf.
    QTest::newRow("extension added onto existing") << "notes.rtf"
                                                   << "notes" << rtf << false << "" << true;
    QTest::newRow("picture over existing") << "orbit.svg"
                                           << "orbit" << svg << true << "orbit.svg" << true;
}

// Every way a save can meet an existing file asks about the name written,
// and the file's bytes are the new ones only when the person agreed.
void SavingTest::replacingAFileAsksFirst() {
    QFETCH(QString, existing);
    QFETCH(QString, typed);
    QFETCH(QString, filter);
    QFETCH(bool, answer);
    QFETCH(QString, written);
    QFETCH(bool, asked);
    QTemporaryDir dir;
    const QByteArray old("the old file\r\n");
    // Written with CRLF so it differs from anything a save would produce.
    if (!existing.isEmpty()) writeFile(dir.filePath(existing), old);
    Saver saver;
    Dialogs dialogs(dir.filePath(typed), filter, answer);
    QByteArray expected;
    // Pictures are saved from the diagram window, so that window gets the Dialogs callbacks
    // instead of the results window.
    if (filter == svgFilter()) {
        click(saver.results, "Diagram");
        auto* diagram = saver.results->findChild<DiagramWindow*>();
        QVERIFY(diagram);
        diagram->setSaveChooser(dialogs.chooser);
        diagram->setReplaceAsker(dialogs.asker);
        click(diagram, "SavePicture");
        // Taken after the save, from the same scene the window wrote.
        expected = QByteArray::fromStdString(writesvg(diagram->scene()));
    } else {
        saver.results->setSaveChooser(dialogs.chooser);
        saver.results->setReplaceAsker(dialogs.asker);
        click(saver.results, "Save");
        expected = QByteArray::fromStdString(filter == rtfFilter() ? rtfdocument(saver.combined())
                                                                   : saver.combined());
    }
    // When a file already existed, that file is the one asked about, with the extension added, as
    // in the notes.rtf row.
    const QString target = existing.isEmpty() ? written : existing;
    QCOMPARE(dialogs.asked, asked ? QStringList{dir.filePath(target)} : QStringList{});
    // A refused replace leaves the old bytes in place.
    QCOMPARE(fileBytes(dir.filePath(target)), written.isEmpty() ? old : expected);
    // A refused name is offered again, with its extension.
    if (asked && !answer) QCOMPARE(dialogs.proposals.last(), dir.filePath(target));
    // One file only: nothing is left behind beside the target, whatever the answer.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{target});
}

void SavingTest::aFailedSaveReportsWhyAndKeepsTheOldFile_data() {
    QTest::addColumn<int>("failure");
    QTest::newRow("folder is a file") << 0;
    QTest::newRow("disk full") << 1;
    QTest::newRow("name is a folder") << 2;
}

void SavingTest::aFailedSaveReportsWhyAndKeepsTheOldFile() {
    QFETCH(int, failure);
    QTemporaryDir dir;
    const QString old = dir.filePath(QStringLiteral("SystemReadout.txt"));
    writeFile(old, "the old readout\r\n");
    Saver saver;

    QString reason;
    if (failure == 0) {
        // The path runs through a regular file as if it were a folder, which the system rejects
        // with ENOTDIR.
        saver.save(old + QStringLiteral("/SystemReadout"), textFilter());
        reason = QString::fromLocal8Bit(std::strerror(ENOTDIR));
    } else if (failure == 1) {
        // The old readout is longer than 8 bytes, and the limit holds only inside this branch, so
        // the save runs into it and fails with EFBIG.
        const FileSizeLimit limit(8);
        saver.save(old, textFilter());
        reason = QString::fromLocal8Bit(std::strerror(EFBIG));
    } else {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.txt")));
        saver.save(dir.filePath(QStringLiteral("folder.txt")), textFilter());
        // The folder that had the chosen name must still be a folder after the save.
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("folder.txt"))).isDir());
    }

    auto* box = saver.results->findChild<QMessageBox*>();
    // The error stays on screen as a visible box, and the results window stays open.
    QVERIFY(box && box->isVisible());
    QVERIFY2(box->text().contains(reason), qPrintable(box->text()));
    QVERIFY(saver.results->isVisible());
    QCOMPARE(fileBytes(old), QByteArray("the old readout\r\n"));
    // Only the old readout remains, plus the folder in the third row, so a failed save leaves no
    // partial file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(),
             failure == 2 ? 2 : 1);
}

void SavingTest::aSaveKeepsWhatTheFileIs_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("symlink") << "symlink";
    QTest::newRow("mode") << "mode";
    QTest::newRow("FIFO") << "FIFO";
}

// A link is followed and stays a link, a replaced file keeps its mode, and a
// FIFO is written straight, never replaced (without a reader: its reason).
void SavingTest::aSaveKeepsWhatTheFileIs() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("real.txt"));
    const QString named = dir.filePath(QStringLiteral("named.txt"));
    writeFile(file, "old\r\n");
    // The link name in its on-disk encoding, for the POSIX calls below.
    const QByteArray name = QFile::encodeName(named);
    if (kind == QLatin1String("symlink")) QVERIFY(QFile::link(file, named));
    if (kind == QLatin1String("mode"))
        QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0640), 0);
    if (kind == QLatin1String("FIFO")) QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    Saver saver;
    // The mode row saves straight to the real file; the link and FIFO rows save to the name that
    // points at them.
    saver.save(kind == QLatin1String("mode") ? file : named, textFilter());

    struct stat info {};
    // lstat looks at the name itself without following a link, so it shows whether the link or
    // FIFO is still there.
    QCOMPARE(::lstat(kind == QLatin1String("mode") ? QFile::encodeName(file).constData()
                                                   : name.constData(),
                     &info),
             0);
    if (kind == QLatin1String("FIFO")) {
        QVERIFY(S_ISFIFO(info.st_mode));
        auto* box = saver.results->findChild<QMessageBox*>();
        // The save must not replace the FIFO. Its message must carry ENXIO's text, which POSIX
        // gives when a FIFO with no reader is opened for writing without blocking.
        QVERIFY(box && box->text().contains(QString::fromLocal8Bit(std::strerror(ENXIO))));
        return;
    }
    // For the symlink row the new bytes are found in the real file, so the save followed the link.
    QCOMPARE(fileBytes(file), QByteArray::fromStdString(saver.combined()));
    if (kind == QLatin1String("symlink")) QVERIFY(S_ISLNK(info.st_mode));
    if (kind == QLatin1String("mode")) QCOMPARE(info.st_mode & 07777, 0640U);
    // QDir::System counts the link with the regular file, giving two entries for the symlink row
    // and one for the mode row; a leftover file would raise either count.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::System).size(),
             kind == QLatin1String("mode") ? 1 : 2);
}

void SavingTest::saveAsKeepsTheBytesOfANameThatIsNotUtf8_data() {
    QTest::addColumn<bool>("replace");
    QTest::newRow("replaced") << true;
    QTest::newRow("kept") << false;
}

// A system opened from a Latin-1 name: Save As proposes it as U+FFFD, and the
// name taken unchanged is the file's own, asked about and written under its
// own bytes, never a second file the window then belongs to.
void SavingTest::saveAsKeepsTheBytesOfANameThatIsNotUtf8() {
    QFETCH(bool, replace);
    QTemporaryDir dir;
    // The name holds a byte that is not valid UTF-8, kept as raw bytes through std::string.
    const std::string name = rawPath(dir.path()) + "/caf\xe9.json";
    Saver saver;
    // The file is written through std::ofstream so its name reaches the disk byte for byte.
    std::ofstream(name, std::ios::binary)
        << savedsystemfile(saver.results->generation(), saver.results->currentTexts());
    ResultsWindow* opened = nullptr;
    QObject::connect(&saver.driver.main, &StarNameWindow::systemOpened,
                     [&](ResultsWindow* w) { opened = w; });
    saver.driver.main.openFile(name);
    QVERIFY(opened);
    // Text typed after opening, so the file on disk holds it only if the save was carried out.
    control<QTextEdit>(opened, "RichEdit1")->setPlainText(QStringLiteral("Typed before Save As"));
    QStringList proposals;
    QStringList asked;
    opened->setSaveChooser(
        [&](QWidget*, const QString& proposed, const QStringList&) -> std::optional<SaveChoice> {
            proposals << proposed;
            if (proposals.size() > 1) return std::nullopt;
            // The proposed name is given back unchanged, so the save targets the opened file.
            return SaveChoice{proposed, jsonFilter()};
        });
    opened->setReplaceAsker([&](QWidget*, const QString& shown) {
        asked << shown;
        return replace;
    });
    click(opened, "SaveAs");

    QCOMPARE(asked, QStringList{shownPath(name)});
    // A refused replace reopens the dialog, and the second offer is cancelled, giving two
    // proposals.
    QCOMPARE(proposals.size(), replace ? 1 : 2);
    // No second file under a re-encoded name has appeared.
    QCOMPARE(namesIn(dir.path()), std::vector<std::string>{"caf\xe9.json"});
    // The window still belongs to the file under its original bytes.
    QCOMPARE(*opened->systemFile(), name);
    std::ifstream file(name, std::ios::binary);
    const std::string written{std::istreambuf_iterator<char>(file), {}};
    QCOMPARE(written.find("Typed before Save As") != std::string::npos, replace);
}

void SavingTest::aRefusedNotesFolderGoesBackToTheFolderChoice_data() {
    QTest::addColumn<bool>("another");
    QTest::newRow("another folder chosen") << true;
    QTest::newRow("folder choice cancelled") << false;
}

// Save map…, the notes' type, a folder that holds files, "No": the folder
// dialog again, beside the refused folder; never the save dialog, whose type
// would be back at the picture.
void SavingTest::aRefusedNotesFolderGoesBackToTheFolderChoice() {
    QFETCH(bool, another);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("campaign")));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("fresh")));
    const QString full = dir.filePath(QStringLiteral("campaign"));
    // campaign already holds a file, so choosing it for notes brings up the folder question.
    writeFile(full + QStringLiteral("/mine.md"), "my own notes\n");
    Driver driver(77);
    // Makes the temporary folder the map's remembered folder, where the first folder choice
    // starts.
    rememberFolder(FileKind::map, utf8(dir.filePath(QStringLiteral("earlier.svg"))));
    MapWindow* map = nullptr;
    QObject::connect(&driver.main, &StarNameWindow::mapOpened, [&](MapWindow* w) { map = w; });
    driver.main.openMap();
    QVERIFY(map);

    QStringList starts;
    map->setSaveChooser(mapDialogChooser([&](QWidget*, const QString& start) {
        starts << start;
        // The first folder choice returns campaign. A later one returns fresh, or cancels when
        // another is false.
        if (starts.size() == 1) return std::optional<QString>(full);
        return another ? std::optional<QString>(dir.filePath(QStringLiteral("fresh")))
                       : std::nullopt;
    }));
    QStringList asked;
    map->setFolderAsker([&](QWidget*, const QString& shown) {
        asked << shown;
        // Every folder question is refused, including any about fresh; fresh is empty, so the test
        // relies on it not being asked about.
        return false;
    });
    // Each save dialog shown: the first picks the notes' type, a later one is a fault.
    int dialogs = 0;
    // A zero-interval timer keeps firing while the modal save dialog runs its own event loop, so
    // the test can reach the dialog while click is still blocked.
    QTimer picker;
    QObject::connect(&picker, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // The "seen" property makes the timer act only once on each dialog, however often it
        // fires.
        if (!dialog || dialog->property("seen").toBool()) return;
        dialog->setProperty("seen", true);
        if (++dialogs == 1)
            emit dialog->filterSelected(notesFilter());
        else
            dialog->reject();
    });
    picker.start(0);
    click(map, "SaveMap");
    picker.stop();

    // Only one save dialog ever opened: after the refusal the flow went back to the folder choice.
    QCOMPARE(dialogs, 1);
    QCOMPARE(asked, QStringList{full});
    // Both folder choices start in the temporary folder: the remembered one first, then the folder
    // beside the refused campaign.
    QCOMPARE(starts, QStringList({dir.path(), dir.path()}));
    QCOMPARE(QDir(full).entryList(QDir::Files), QStringList{QStringLiteral("mine.md")});
    // fresh receives notes only when it was chosen; a cancelled second choice writes nothing.
    QCOMPARE(QDir(dir.filePath(QStringLiteral("fresh"))).isEmpty(), !another);
    // No files were written at the top level, where the remembered folder points.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{});
}

QTEST_MAIN(SavingTest)
#include "saving_test.moc"
