/*
 * Tests saving and opening system files through the results windows. A system with notes typed
 * into every box is saved as JSON, reopened by three routes and compared field by field and byte
 * by byte. Further cases check that a generator JSON line opens bound to no file; that bad, huge,
 * FIFO and missing files each give one message and open nothing; when closing asks about unsaved
 * notes and what each answer does; that an opened window saves back to its own file until a JSON
 * Save As moves it; that names which are not UTF-8 work; and that texts past a system file's
 * bounds are refused as JSON but kept as text. The save and discard dialogs are replaced through
 * setSaveChooser and setDiscardAsker, so each test answers them directly.
 */
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <nlohmann/json.hpp>

#include "systemfile/systemjson.h"
#include "systemfile/systemread.h"
#include "systemfile/systemsave.h"
#include "ui/safewrite.h"
#include "ui/uidriver.h"

using namespace orrinth;
using namespace orrinth::test;

namespace {

// systemdetails and the four numbered rich edits, which Annotated types into in turn.
constexpr std::array kBoxNames{"systemdetails", "RichEdit1", "RichEdit2", "RichEdit3", "RichEdit4"};

// An empty array when the file can't be opened, so a missing file differs from any nonempty
// content.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failing QVERIFY here returns from this helper only, not from the calling test.
void writeFile(const QString& path, const QByteArray& data) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// Types at the end of a box, as a person would.
void typeInto(ResultsWindow* results, const char* name, const QString& text) {
    auto* box = control<QTextEdit>(results, name);
    box->setFocus();
    // Ctrl+End moves the cursor past the last character, so the text is appended.
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    for (const QChar ch : text) {  // keyClicks knows only ASCII
        // A newline goes as Return so the box starts a new paragraph; every other character is
        // sent as a key event carrying that text.
        if (ch == QLatin1Char('\n'))
            QTest::keyClick(box, Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), {});
    }
}

// Every save through this window returns this path and filter; a path without extension gets one,
// as system turns into system.json below.
void answerSave(ResultsWindow* results, const QString& path, const QString& filter) {
    results->setSaveChooser([=](QWidget*, const QString&, const QStringList&) {
        return std::optional<SaveChoice>({path, filter});
    });
}

// The results windows open now (released ones are gone).
QList<ResultsWindow*> openResults() {
    // Closed windows are released first, so only live ones are counted.
    releaseClosed();
    QList<ResultsWindow*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* r = qobject_cast<ResultsWindow*>(w); r && r->isVisible()) out << r;
    return out;
}

// Every field of the generation a file keeps, through the generator's own JSON.
std::string fields(const Generation& g) {
    // Comparing the single JSON line the generator writes covers every field it keeps without
    // listing them.
    return jsonline(systemjson(g, g.texts));
}

// Compares label1, systemdetails and all four labels and boxes pairwise, so a failure names the
// first field that differs.
void expectSameTexts(const ResultsTexts& a, const ResultsTexts& b) {
    QCOMPARE(a.label1, b.label1);
    QCOMPARE(a.systemdetails, b.systemdetails);
    for (std::size_t n = 0; n < 4; ++n) {
        QCOMPARE(a.labels[n], b.labels[n]);
        QCOMPARE(a.boxes[n], b.boxes[n]);
    }
}

// A system file as the desktop program saves it, from seed 31.
std::string systemfile(const std::string& name) {
    // Seed 31 with no ticks; the file bytes come from savedsystemfile directly, with no window.
    Reference reference(31);
    reference.accept(name);
    const ResultsTexts texts = reference.proceed({});
    return savedsystemfile(reference.generation, texts);
}

// The one results window open now.
ResultsWindow* theResults() {
    // nullptr unless exactly one window is open and it becomes active.
    const QList<ResultsWindow*> open = openResults();
    if (open.size() != 1) return nullptr;
    open[0]->activateWindow();  // for its shortcuts
    return QTest::qWaitForWindowActive(open[0]) ? open[0] : nullptr;
}

std::string boxText(const QString& path, std::size_t box) {
    // The text of box number box in the file's top-level boxes array; parse throws on a file that
    // is not JSON.
    return nlohmann::json::parse(fileBytes(path))["boxes"][box]["text"].get<std::string>();
}

// A generation with notes typed into every box.
struct Annotated {
    // Accepts the name, ticks dark, continues, then appends a line holding a non-ASCII letter and
    // a comma to all five boxes, so every box differs from what was generated.
    explicit Annotated(std::uint64_t seed, const QString& name = QStringLiteral("Achernar"))
        : driver(seed) {
        driver.accept(name);
        driver.tick("CheckBox2");
        results = driver.proceed();
        for (const char* box : kBoxNames) typeInto(results, box, QStringLiteral("\nnote ü, 7"));
    }
    // Declared before results; the constructor's body uses both.
    Driver driver;
    ResultsWindow* results = nullptr;
};

}  // namespace

class SystemFileTest : public QObject {
    Q_OBJECT
  private slots:
    void savedSystemOpensAsItWasLeft_data();
    void savedSystemOpensAsItWasLeft();
    void aGeneratorLineOpensWithItsSeed();
    void badFilesShowOneMessageAndOpenNothing_data();
    void badFilesShowOneMessageAndOpenNothing();
    void closingAsksOnlyWhenTypedNotesWouldBeLost_data();
    void closingAsksOnlyWhenTypedNotesWouldBeLost();
    void theQuestionOffersSaveDiscardCancel();
    void anOpenedSystemBelongsToItsFile();
    void namesThatAreNotUtf8OpenAndSave();
    void onlyATextASavedSystemKeepsIsSavedAsOne_data();
    void onlyATextASavedSystemKeepsIsSavedAsOne();
};

// The file is opened by the Open button, by Ctrl+O, or by openFile as the command line does.
void SystemFileTest::savedSystemOpensAsItWasLeft_data() {
    QTest::addColumn<int>("way");
    QTest::newRow("Open button") << 0;
    QTest::newRow("Ctrl+O") << 1;
    QTest::newRow("command line") << 2;
}

// Generate, type into every box, save as JSON, open again: every text and field.
void SystemFileTest::savedSystemOpensAsItWasLeft() {
    QFETCH(int, way);
    QTemporaryDir dir;
    // Markup, a no-break space and [*], Qt's modified marker in titles, must all show in the title
    // as plain text.
    const QString name = QStringLiteral("Zeta <b>Ret</b>\u00A0[*]");
    const QString path = dir.filePath(QStringLiteral("system.json"));
    ResultsTexts left;
    std::string leftfields;
    {
        Annotated annotated(48, name);  // four stars in three systems
        ResultsWindow* results = annotated.results;
        // Saved to "system" with no extension; the file must appear as system.json.
        answerSave(results, dir.filePath(QStringLiteral("system")), jsonFilter());
        click(results, "Save");
        QVERIFY(QFileInfo::exists(path));
        left = results->currentTexts();
        leftfields = fields(results->generation());
        // Nothing is unsaved after Save, so Cancel must close without asking.
        bool asked = false;
        results->setDiscardAsker([&](QWidget*, const QString&) {
            asked = true;
            return QMessageBox::Cancel;
        });
        click(results, "Cancel");
        QVERIFY(!asked);
        QVERIFY(openResults().isEmpty());
    }

    Driver later(1);  // another run of the program
    ResultsWindow* opened = nullptr;
    QObject::connect(&later.main, &StarNameWindow::systemOpened,
                     [&](ResultsWindow* w) { opened = w; });
    // The open dialog is replaced by one returning the saved path, used by the Open button and
    // Ctrl+O; openFile is handed the path itself.
    later.main.setOpenChooser([&](QWidget*, const QString&) { return path; });
    if (way == 0) click(&later.main, "Open");
    if (way == 1) {
        // Ctrl+O reaches the window's shortcut only once it is active.
        later.main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&later.main));
        QTest::keyClick(&later.main, Qt::Key_O, Qt::ControlModifier);
    }
    if (way == 2) later.main.openFile(rawPath(path));
    QVERIFY(opened && opened->isVisible() && opened->isModal());
    // The title is the name, " System Readout", an em dash and the file name.
    QCOMPARE(opened->windowHandle()->title(),
             name + QStringLiteral(" System Readout \u2014 system.json"));
    expectSameTexts(opened->currentTexts(), left);
    QCOMPARE(fields(opened->generation()), leftfields);
    QCOMPARE(opened->generation().starname, utf8(name));
    // Just opened, nothing counts as an unsaved edit.
    QVERIFY(!opened->hasUnsavedEdits());

    // Saved again, untouched: the same file; as text: the same readout.
    answerSave(opened, dir.filePath(QStringLiteral("again.json")), jsonFilter());
    click(opened, "SaveAs");
    // Saving an untouched opened system writes the same bytes as the file it came from.
    QCOMPARE(fileBytes(dir.filePath(QStringLiteral("again.json"))), fileBytes(path));
    answerSave(opened, dir.filePath(QStringLiteral("again")), textFilter());
    click(opened, "SaveAs");
    // "again" with the text filter gets .txt and holds the combined text.
    QCOMPARE(fileBytes(dir.filePath(QStringLiteral("again.txt"))),
             QByteArray::fromStdString(combinedtext(left)));
}

void SystemFileTest::aGeneratorLineOpensWithItsSeed() {
    Reference reference(2024);
    reference.accept("Gliese");
    // Core and dark ticked, near nova not.
    const ResultsTexts texts = reference.proceed({true, true, false});
    // The generator's own JSON line, not a file as the desktop program saves it.
    const std::string line = jsonline(systemjson(reference.generation, texts));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gen.jsonl"));
    // orrinth-gen --count 2: the first line opens.
    writeFile(path, QByteArray::fromStdString(line + "\n" + line + "\n"));

    Driver driver(1);
    driver.main.openFile(rawPath(path));
    const QList<ResultsWindow*> opened = openResults();
    QCOMPARE(opened.size(), 1);
    // Two systems in the file: saving back would lose one, so it belongs to no file.
    QCOMPARE(opened[0]->windowHandle()->title(), QStringLiteral("Gliese System Readout"));
    // No file of its own, so the title has no file name and Save goes through the chooser.
    QVERIFY(!opened[0]->systemFile());
    expectSameTexts(opened[0]->currentTexts(), texts);
    QCOMPARE(fields(opened[0]->generation()), fields(reference.generation));

    typeInto(opened[0], "RichEdit1", QStringLiteral(" habitable?"));
    answerSave(opened[0], dir.filePath(QStringLiteral("kept")), jsonFilter());
    click(opened[0], "Save");
    const auto saved = nlohmann::json::parse(fileBytes(dir.filePath(QStringLiteral("kept.json"))));
    // The saved file keeps seed 2024 and format 1; generated holds the generator's box text, while
    // boxes holds the edited one.
    QCOMPARE(saved["seed"].get<std::uint64_t>(), 2024u);
    QCOMPARE(saved["format"].get<int>(), 1);
    QCOMPARE(saved["generated"]["boxes"][0]["text"].get<std::string>(), texts.boxes[0]);
    QCOMPARE(saved["boxes"][0]["text"].get<std::string>(), texts.boxes[0] + " habitable?");
}

void SystemFileTest::badFilesShowOneMessageAndOpenNothing_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    // A valid saved file from seed 9, from which edited makes the rows that differ in one key.
    const std::string good = [] {
        Reference reference(9);
        reference.accept("Vega");
        const ResultsTexts texts = reference.proceed({});
        return savedsystemfile(reference.generation, texts);
    }();
    // Parses good afresh on each call, so each row changes just one key.
    const auto edited = [&](const char* key, const nlohmann::json& value) {
        auto j = nlohmann::json::parse(good);
        j[key] = value;
        return QByteArray::fromStdString(j.dump());
    };
    QTest::newRow("not JSON") << QByteArray("Vega notes\r\n") << "It is not valid JSON";
    // The first third of a valid file.
    QTest::newRow("truncated") << QByteArray::fromStdString(good.substr(0, good.size() / 3))
                               << "cut short";
    QTest::newRow("another kind") << QByteArray(R"({"name":"x","version":"1.0"})")
                                  << "It is JSON, but not an Orrinth system.";
    QTest::newRow("newer format") << edited("format", 7) << "saved by a newer Orrinth (format 7)";
    QTest::newRow("wrong type") << edited("numstars", "two") << "numstars should be a whole";
    QTest::newRow("control characters") << edited("starname", "Ve\u001bga") << "control character";
    // The huge, FIFO and missing rows have their files made by the test itself, so their content
    // is unused.
    QTest::newRow("huge") << QByteArray() << "larger than 64 MB";
    QTest::newRow("FIFO") << QByteArray() << "It is a FIFO (a named pipe), not a regular file.";
    QTest::newRow("missing") << QByteArray() << "No such file or directory";
}

void SystemFileTest::badFilesShowOneMessageAndOpenNothing() {
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.json"));
    const QString row = QString::fromLatin1(QTest::currentDataTag());
    // The data tag picks out the rows whose file is not written from content.
    if (row == QLatin1String("huge")) {
        writeFile(path, {});
        // 1 GB that takes no disk: refused by its size, never read.
        std::filesystem::resize_file(QFile::encodeName(path).toStdString(), 1ULL << 30);
    } else if (row == QLatin1String("FIFO")) {
        // A named pipe with owner read and write; a read would wait for a writer, so the test
        // stalls unless the file is refused before reading.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (row != QLatin1String("missing")) {
        // Every other row writes its content; missing writes nothing.
        writeFile(path, content);
    }

    Driver driver(5);
    driver.main.openFile(rawPath(path));
    // Exactly one message box, owned by the main window.
    const auto boxes = driver.main.findChildren<QMessageBox*>();
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes[0]->isVisible());
    // The message must name both the path and the row's reason.
    QVERIFY2(boxes[0]->text().contains(path), qPrintable(boxes[0]->text()));
    QVERIFY2(boxes[0]->text().contains(reason), qPrintable(boxes[0]->text()));
    QVERIFY(openResults().isEmpty());

    // The program goes on as before.
    boxes[0]->accept();
    // With the box dismissed and released, an ordinary generation must still work.
    releaseClosed();
    QVERIFY(driver.accept(QStringLiteral("Vega")) && driver.systemtype->isVisible());
    QVERIFY(driver.proceed() != nullptr);
}

void SystemFileTest::closingAsksOnlyWhenTypedNotesWouldBeLost_data() {
    QTest::addColumn<int>("way");     // 0 Cancel, 1 close box, 2 Escape
    QTest::addColumn<int>("typing");  // 0 none, 1 typed, 2 typed and saved, 3 typed and undone
    QTest::addColumn<int>("answer");  // what the question gets
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("written");  // the answer Save wrote the file
    // StandardButton values kept as ints for the int column.
    const int discard = QMessageBox::Discard;
    const int cancel = QMessageBox::Cancel;
    const int save = QMessageBox::Save;
    const char* ways[] = {"Cancel", "close box", "Escape"};
    for (int way = 0; way < 3; ++way) {
        // Every row's name starts with the way, which is also its first column.
        const auto row = [&](const char* what) -> QTestData& {
            return QTest::addRow("%s, %s", ways[way], what) << way;
        };
        // Nothing typed: no question, and the window closes.
        row("nothing typed") << 0 << cancel << false << true << false;
        row("typed, Discard") << 1 << discard << true << true << false;
        row("typed, Cancel") << 1 << cancel << true << false << false;
        row("typed, Save") << 1 << save << true << true << true;
    }
    // Typed, then saved with Ctrl+S: nothing is unsaved, so Escape closes without asking; the file
    // from that save is removed, so written stays false.
    QTest::newRow("Escape, typed and saved") << 2 << 2 << cancel << false << true << false;
    // Typing then Backspace leaves the text as generated, so nothing asks.
    QTest::newRow("close box, typed and undone") << 1 << 3 << cancel << false << true << false;
    // Save is chosen but the save dialog returns nothing: the window stays and no file is written.
    QTest::newRow("Cancel, typed, Save cancelled") << 0 << 1 << save << true << false << false;
}

void SystemFileTest::closingAsksOnlyWhenTypedNotesWouldBeLost() {
    QFETCH(int, way);
    QFETCH(int, typing);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, closed);
    QFETCH(bool, written);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.json"));
    Driver driver(11);
    driver.accept(QStringLiteral("Mira"));
    // A QPointer, since closing and releaseClosed delete the window, which isNull then reports.
    QPointer<ResultsWindow> results = driver.proceed();
    results->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(results));
    auto* box = control<QTextEdit>(results, "RichEdit3");
    if (typing > 0) typeInto(results, "RichEdit3", QStringLiteral("x"));
    if (typing == 3) QTest::keyClick(box, Qt::Key_Backspace);
    if (typing == 2) {
        answerSave(results, path, jsonFilter());
        QTest::keyClick(results, Qt::Key_S, Qt::ControlModifier);
        // Deleting the Ctrl+S file makes written reflect only a save made while closing.
        QVERIFY(QFile::remove(path));
    }
    // Only this row makes the save chooser return nothing.
    const bool cancelsave = QByteArray(QTest::currentDataTag()).contains("Save cancelled");
    results->setSaveChooser([&](QWidget*, const QString&, const QStringList&) {
        return cancelsave ? std::nullopt : std::optional<SaveChoice>({path, jsonFilter()});
    });
    int questions = 0;
    // Counts the questions and answers each with the row's button.
    results->setDiscardAsker([&](QWidget*, const QString&) {
        ++questions;
        return static_cast<QMessageBox::StandardButton>(answer);
    });

    if (way == 0) click(results, "Cancel");
    if (way == 1) results->close();
    // Escape is pressed inside the notes box.
    if (way == 2) QTest::keyClick(box, Qt::Key_Escape);
    releaseClosed();
    QCOMPARE(questions, asked ? 1 : 0);
    QCOMPARE(results.isNull(), closed);
    QCOMPARE(QFileInfo::exists(path), written);
    // A window that stays still holds the typed x.
    if (!closed) QVERIFY(results->isVisible() && box->toPlainText().endsWith(QLatin1Char('x')));
    // The system type window stays visible whatever happens to the results window.
    QVERIFY(driver.systemtype && driver.systemtype->isVisible());
}

// The platform's own question, with its usual buttons.
void SystemFileTest::theQuestionOffersSaveDiscardCancel() {
    Driver driver(11);
    driver.accept(QStringLiteral("Mira"));
    ResultsWindow* results = driver.proceed();
    QString text;
    QMessageBox::StandardButtons buttons;
    // The question is modal, so a zero timer that fires inside its event loop reads its text and
    // buttons and clicks Discard.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        text = box->text();
        buttons = box->standardButtons();
        box->button(QMessageBox::Discard)->click();
    });
    // The real discardQuestion, with an empty file name, must return the button clicked.
    QCOMPARE(discardQuestion()(results, {}), QMessageBox::Discard);
    QCOMPARE(text, QStringLiteral("Discard your changes?"));
    QCOMPARE(buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
}

// Open a system, add a note, Ctrl+S: the note is in that same file, and no
// dialog asked. Save As as a system moves the window to the new file; as text
// it only exports.
void SystemFileTest::anOpenedSystemBelongsToItsFile() {
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("kalora.json"));
    const QString copy = dir.filePath(QStringLiteral("copy"));
    // A file as the desktop program saves it, for the name Kalora.
    writeFile(first, QByteArray::fromStdString(systemfile("Kalora")));
    Driver driver(1);
    driver.main.openFile(rawPath(first));
    ResultsWindow* results = theResults();
    QVERIFY(results);
    QStringList proposed;
    QString filter;
    // Records each proposed path and answers with copy and whichever filter the test set last.
    results->setSaveChooser([&](QWidget*, const QString& p, const QStringList&) {
        proposed << p;
        return std::optional<SaveChoice>({copy, filter});
    });
    const auto title = [&] { return results->windowHandle()->title(); };
    const QString kalora = QStringLiteral("Kalora System Readout \u2014 ");
    QCOMPARE(title(), kalora + QStringLiteral("kalora.json"));

    typeInto(results, "RichEdit1", QStringLiteral(" ice"));
    // An edit adds * after the file name in the title.
    QCOMPARE(title(), kalora + QStringLiteral("kalora.json*"));
    // With a file of its own, Ctrl+S saves there without asking the chooser.
    QTest::keyClick(results, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(proposed.isEmpty());
    QCOMPARE(title(), kalora + QStringLiteral("kalora.json"));
    QVERIFY(QByteArray::fromStdString(boxText(first, 0)).endsWith(" ice"));

    filter = textFilter();  // an export: the window stays with kalora.json
    QTest::keyClick(results, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    // Save As proposes the window's own file.
    QCOMPARE(proposed, QStringList{first});
    QVERIFY(fileBytes(copy + QStringLiteral(".txt")).contains(" ice"));
    typeInto(results, "RichEdit1", QStringLiteral("!"));
    QVERIFY(results->isWindowModified());
    // After the text export Ctrl+S still saves to kalora.json.
    QTest::keyClick(results, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(QByteArray::fromStdString(boxText(first, 0)).endsWith(" ice!"));

    filter = jsonFilter();  // a new system file: the window moves there
    click(results, "SaveAs");
    // A JSON Save As moves the window to copy.json.
    QCOMPARE(title(), kalora + QStringLiteral("copy.json"));
    typeInto(results, "RichEdit1", QStringLiteral("?"));
    QTest::keyClick(results, Qt::Key_S, Qt::ControlModifier);
    // Only the two Save As calls proposed a path; Ctrl+S after the move saved to copy.json
    // directly.
    QCOMPARE(proposed.size(), 2);
    QVERIFY(QByteArray::fromStdString(boxText(copy + QStringLiteral(".json"), 0)).endsWith("!?"));
    // The old file keeps what it held before the move.
    QVERIFY(QByteArray::fromStdString(boxText(first, 0)).endsWith(" ice!"));

    typeInto(results, "RichEdit1", QStringLiteral("x"));
    QString named;
    // The asker gets the file's name alone, without its folder.
    results->setDiscardAsker([&](QWidget*, const QString& file) {
        named = file;
        return QMessageBox::Discard;
    });
    click(results, "Cancel");
    QCOMPARE(named, QStringLiteral("copy.json"));
}

// A file name is bytes: one that is not UTF-8 opens, saves back and shows in
// titles and messages with replacement characters.
void SystemFileTest::namesThatAreNotUtf8OpenAndSave() {
    QTemporaryDir dir;
    // rawPath gives the folder as bytes, so a byte that is not UTF-8 can be appended to it.
    const std::string folder = rawPath(dir.path()) + "/";
    const std::string name = folder + "caf\xE9.json";
    // std::ofstream on a filesystem path uses the name's bytes as they are.
    std::ofstream(std::filesystem::path(name), std::ios::binary) << systemfile("Kalora");
    Driver driver(1);
    driver.main.openFile(name);
    ResultsWindow* results = theResults();
    QVERIFY(results);
    // The invalid byte shows as U+FFFD in the title.
    QVERIFY2(results->windowHandle()->title().endsWith(QStringLiteral("caf\uFFFD.json")),
             qPrintable(results->windowHandle()->title()));
    typeInto(results, "RichEdit2", QStringLiteral(" noted"));
    QTest::keyClick(results, Qt::Key_S, Qt::ControlModifier);
    std::ifstream saved(std::filesystem::path(name), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(saved), {}};
    // Ctrl+S wrote the note back under the same byte name.
    QVERIFY(
        nlohmann::json::parse(bytes)["boxes"][1]["text"].get<std::string>().ends_with(" noted"));
    const std::filesystem::directory_iterator files(folder);
    QCOMPARE(std::distance(begin(files), end(files)), 1);  // no temporary left
    results->close();

    // A missing file with a name that is not UTF-8 still gets a message naming it with a
    // replacement character.
    driver.main.openFile(folder + "gone\xFF.json");
    auto* box = driver.main.findChild<QMessageBox*>();
    QVERIFY(box);
    QVERIFY2(box->text().contains(QStringLiteral("/gone\uFFFD.json")), qPrintable(box->text()));
    QVERIFY(box->text().contains(QStringLiteral("No such file or directory")));
}

void SystemFileTest::onlyATextASavedSystemKeepsIsSavedAsOne_data() {
    QTest::addColumn<QByteArray>("box");  // its object name
    QTest::addColumn<QString>("pasted");  // the box's whole text, a line a paragraph
    QTest::addColumn<QString>("bound");   // in the message; empty: it saves
    QTest::addColumn<QString>("corner");  // in the message, for a label two boxes share
    const auto repeated = [](const QString& line, int count) {
        QStringList lines;
        for (int i = 0; i < count; ++i) lines << line;
        return lines.join(QLatin1Char('\n'));
    };
    // 127 lines of 8,190 a's joined by newlines, then a newline and 8,192 b's: 1,040,256 + 1 +
    // 8,192 = 1,048,449 characters, its longest line at 8,192; the past 1 MB row adds one x.
    const QString full = repeated(QString(8190, QLatin1Char('a')), 127) + QLatin1Char('\n') +
                         QString(8192, QLatin1Char('b'));
    // 8,193 x's on one line, one more than the longest line the 1 MB in lines of 8 KB row saves.
    QTest::newRow("a line past 8 KB")
        << QByteArray("RichEdit2") << QString(8193, QLatin1Char('x')) + QStringLiteral("\nend")
        << QStringLiteral("at most 8 KB (8,192 bytes) on one line") << QString();
    QTest::newRow("past 1 MB") << QByteArray("systemdetails") << full + QLatin1Char('x')
                               << QStringLiteral("at most 1 MB (1,048,576 bytes)") << QString();
    // RichEdit4's label is shared by two boxes, so its message also names the corner.
    QTest::newRow("20,001 lines") << QByteArray("RichEdit4")
                                  << repeated(QStringLiteral("x"), 20'001)
                                  << QStringLiteral("at most 20,000 lines")
                                  << QStringLiteral("\u201CN/A\u201D at the lower right");
    QTest::newRow("1 MB in lines of 8 KB")
        << QByteArray("RichEdit1") << full << QString() << QString();
    // Exactly 20,000 lines, one fewer than the refused row, must save.
    QTest::newRow("20,000 lines") << QByteArray("RichEdit3")
                                  << repeated(QStringLiteral("x"), 20'000) << QString()
                                  << QString();
}

// A system file Orrinth would refuse to open is never written: the file stays
// as it was, the window keeps the edits, and one message names the box by its
// label and the bound. Text and RTF keep any text.
void SystemFileTest::onlyATextASavedSystemKeepsIsSavedAsOne() {
    QFETCH(QByteArray, box);
    QFETCH(QString, pasted);
    QFETCH(QString, bound);
    QFETCH(QString, corner);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kalora.json"));
    writeFile(path, QByteArray::fromStdString(systemfile("Kalora")));
    const QByteArray before = fileBytes(path);
    Driver driver(1);
    driver.main.openFile(rawPath(path));
    ResultsWindow* results = theResults();
    QVERIFY(results);
    auto* edit = control<QTextEdit>(results, box.constData());
    edit->selectAll();
    edit->insertPlainText(pasted);  // as a paste does
    QVERIFY(results->isWindowModified());
    const ResultsTexts texts = results->currentTexts();
    // RichEdit1 to RichEdit4 map to indices 0 to 3 by their last digit, so RichEdit3 gives '3' -
    // '1' = 2; systemdetails takes 4, whose label is label1.
    const std::size_t index = std::string_view(box.constData()).starts_with("RichEdit")
                                  ? static_cast<std::size_t>(box.back() - '1')
                                  : 4;
    const QString label = QString::fromUtf8(index < 4 ? texts.labels[index] : texts.label1);
    answerSave(results, dir.filePath(QStringLiteral("copy")), jsonFilter());

    // Ctrl+S saves to the opened file, not through the chooser.
    QTest::keyClick(results, Qt::Key_S, Qt::ControlModifier);
    // Rows with no bound must save, and the file read back holds the pasted texts with the window
    // no longer modified.
    if (bound.isEmpty()) {
        const SystemRead read = readsystemfile(rawPath(path));
        QVERIFY2(read.system, read.error.c_str());
        expectSameTexts(read.system->texts, texts);
        QVERIFY(!results->isWindowModified());
        QVERIFY(results->findChildren<QMessageBox*>().isEmpty());
        return;
    }
    click(results, "SaveAs");  // as .json: refused the same
    bool asked = false;
    // Answering Save makes Cancel try to save first.
    results->setDiscardAsker([&](QWidget*, const QString&) {
        asked = true;
        return QMessageBox::Save;
    });
    click(results, "Cancel");  // saving first is refused: the window stays
    QVERIFY(asked && results->isVisible());
    // The opened file is unchanged and no copy.json was written.
    QCOMPARE(fileBytes(path), before);
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("copy.json"))));
    QVERIFY(results->isWindowModified());
    QVERIFY(results->currentTexts() == texts);
    const auto messages = results->findChildren<QMessageBox*>();
    QCOMPARE(messages.size(), 3);  // Save, Save As and Cancel's Save
    const QString text = messages[0]->text();
    // The message names the box by its label in curly quotes, along with the bound, the corner
    // where one is given, and the formats that would keep the text.
    QVERIFY2(text.contains(QStringLiteral("\u201C%1\u201D").arg(label)), qPrintable(text));
    QVERIFY2(text.contains(corner), qPrintable(text));
    QVERIFY2(text.contains(bound), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral(".txt or .rtf")), qPrintable(text));

    // As text the same texts save in full.
    answerSave(results, dir.filePath(QStringLiteral("copy")), textFilter());
    click(results, "SaveAs");
    QCOMPARE(fileBytes(dir.filePath(QStringLiteral("copy.txt"))),
             QByteArray::fromStdString(combinedtext(texts)));
}

QTEST_MAIN(SystemFileTest)
#include "systemfile_test.moc"
