/*
 * Drives the real star-name, system-type and results windows through Driver and checks each box
 * they show against a Reference that runs the core generation on the same seed. Each test accepts
 * the same name on both sides, then compares window texts after reading raw documents with text
 * and turning the core's CRLF lines into LF with shown. Saving is checked by swapping in a save
 * chooser that records what the window offered and answers with a temporary folder. The written
 * bytes are then compared with combinedtext of the expected texts, or with that text passed
 * through rtfdocument.
 */
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QWindow>

#include "naming/starname.h"
#include "readout/rtf.h"
#include "ui/uidriver.h"

using namespace orrinth;
using namespace orrinth::test;

namespace {

// Every test seeds window and core with this one value, so both sides roll the same dice.
constexpr std::uint64_t kSeed = 20240611;

// What a box holds, no-break spaces included (toPlainText would turn them into spaces).
QString text(const QWidget* window, const char* name) {
    // A QLineEdit is tried first, then a QPlainTextEdit; failing both, control<QTextEdit> stops
    // the run with qFatal if no box has that name.
    if (auto* line = window->findChild<QLineEdit*>(QLatin1String(name))) return line->text();
    const QTextDocument* doc = [&]() -> const QTextDocument* {
        if (auto* plain = window->findChild<QPlainTextEdit*>(QLatin1String(name)))
            return plain->document();
        return control<QTextEdit>(window, name)->document();
    }();
    // toRawText keeps U+00A0 but marks paragraph breaks as U+2029, so two paragraphs "a" and "b"
    // come back as "a\nb", the form shown gives.
    return doc->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

// What a box shows for a text of the core: the same lines, broken with LF.
QString shown(const std::string& core) {
    // Only CRLF pairs are rewritten: "A\r\nB" becomes "A\nB", while a lone CR or LF stays as it
    // is.
    return QString::fromUtf8(core).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// SysType is held against systype, and Sys1 to Sys4 against sys[0] to sys[3] in that order.
void expectSummary(const SystemTypeWindow* window, const SystemSummary& expected) {
    QCOMPARE(text(window, "SysType"), shown(expected.systype));
    const char* names[] = {"Sys1", "Sys2", "Sys3", "Sys4"};
    for (std::size_t i = 0; i < 4; ++i) QCOMPARE(text(window, names[i]), shown(expected.sys[i]));
}

void expectResults(const ResultsWindow* window, const ResultsTexts& expected) {
    QCOMPARE(control<QLabel>(window, "Label1")->text(), shown(expected.label1));
    QCOMPARE(text(window, "systemdetails"), shown(expected.systemdetails));
    const char* labels[] = {"Label2", "Label3", "Label4", "Label5"};
    const char* boxes[] = {"RichEdit1", "RichEdit2", "RichEdit3", "RichEdit4"};
    for (std::size_t i = 0; i < 4; ++i) {
        QCOMPARE(control<QLabel>(window, labels[i])->text(), shown(expected.labels[i]));
        QCOMPARE(text(window, boxes[i]), shown(expected.boxes[i]));
    }
}

// A missing or unopenable file reads as an empty array, so the test fails on the comparison
// instead of stopping.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// QTEST_MAIN runs each private slot as a test, and a slot ending in _data supplies the rows for
// the slot of the same name.
class WindowFlowTest : public QObject {
    Q_OBJECT
  private slots:
    void engageShowsTheGeneratedName();
    void nameToSavedFile_data();
    void nameToSavedFile();
    void everyWayOutOfTheSystemTypeWindowClearsTheRun_data();
    void everyWayOutOfTheSystemTypeWindowClearsTheRun();
    void continueAgainRegeneratesPlanetsOfTheSameStars();
    void editsSurviveAVisitToTheStellarBoxAndAreSaved();
};

void WindowFlowTest::engageShowsTheGeneratedName() {
    Driver driver(kSeed);
    // The box starts with "Result Here"; after Engage it must hold the first name that a fresh
    // Dice on kSeed gives to makestarname.
    QCOMPARE(control<QLineEdit>(&driver.main, "Edit1")->text(), QStringLiteral("Result Here"));
    click(&driver.main, "Engage");

    Dice dice = Dice::seeded(kSeed);
    std::string expected;
    makestarname(dice, expected);
    QCOMPARE(control<QLineEdit>(&driver.main, "Edit1")->text(), QString::fromUtf8(expected));
}

void WindowFlowTest::nameToSavedFile_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("rtf");
    // The filter decides both the extension the window adds to the chosen path and whether the
    // bytes are plain or wrapped by rtfdocument.
    QTest::newRow("text") << textFilter() << QStringLiteral("SystemReadout.txt") << false;
    QTest::newRow("rtf") << rtfFilter() << QStringLiteral("SystemReadout.rtf") << true;
}

// The whole road: name, system type, ticked boxes, planets, results, file.
void WindowFlowTest::nameToSavedFile() {
    QFETCH(QString, filter);
    QFETCH(QString, file);
    QFETCH(bool, rtf);
    // Markup, a no-break space and the title's "[*]" placeholder all show as typed.
    const QString name = QStringLiteral("Zeta <b>Ophiuchi</b>\u00A0é [*]");
    Driver driver(kSeed);
    Reference reference(kSeed);

    SystemTypeWindow* systemtype = driver.accept(name);
    QVERIFY(systemtype && systemtype->isVisible() && systemtype->isModal());
    QCOMPARE(systemtype->windowTitle(), QStringLiteral("Determine Number of Planets"));
    // utf8 hands the core the very text typed into the window, so the star summary must match
    // exactly.
    expectSummary(systemtype, reference.accept(utf8(name)));

    // Ticking CheckBox1 and CheckBox3 gives flags {true, false, true}, checked on the generation
    // and passed to the Reference's first proceed, which uses again 0.
    driver.tick("CheckBox1");
    driver.tick("CheckBox3");

    ResultsWindow* results = driver.proceed();
    QVERIFY(results && results->isVisible() && results->isModal());
    QVERIFY((results->generation().flags == RegionFlags{true, false, true}));
    // The title is read from the native window, where the name's "[*]" must appear exactly as
    // typed.
    QCOMPARE(results->windowHandle()->title(), name + QStringLiteral(" System Readout"));
    const ResultsTexts expected = reference.proceed({true, false, true});
    expectResults(results, expected);

    QTemporaryDir dir;
    QString proposed;
    QStringList offered;
    // The chooser keeps the proposed path and the filter list, then answers with a path that has
    // no extension and the row's filter.
    results->setSaveChooser([&](QWidget*, const QString& p, const QStringList& filters) {
        proposed = p;
        offered = filters;
        return std::optional<SaveChoice>({dir.filePath(QStringLiteral("SystemReadout")), filter});
    });
    click(results, "Save");
    QVERIFY2(proposed.endsWith(QStringLiteral("/SystemReadout")), qPrintable(proposed));
    // The proposed folder must not be the application's own.
    QVERIFY(QFileInfo(proposed).absolutePath() != QCoreApplication::applicationDirPath());
    QCOMPARE(offered, QStringList({textFilter(), rtfFilter(), jsonFilter()}));
    const std::string combined = combinedtext(expected);
    const std::string content = rtf ? rtfdocument(combined) : combined;
    QCOMPARE(fileBytes(dir.filePath(file)), QByteArray::fromStdString(content));
    // Exactly one file may be written into the folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{file});
}

void WindowFlowTest::everyWayOutOfTheSystemTypeWindowClearsTheRun_data() {
    QTest::addColumn<int>("way");
    // The row number picks the way out: 0 the Cancel button, 1 close(), 2 the Escape key.
    QTest::newRow("Cancel") << 0;
    QTest::newRow("close box") << 1;
    QTest::newRow("Escape") << 2;
}

void WindowFlowTest::everyWayOutOfTheSystemTypeWindowClearsTheRun() {
    QFETCH(int, way);
    Driver driver(kSeed);
    Reference reference(kSeed);
    QPointer<SystemTypeWindow> first = driver.accept(QStringLiteral("Vega"));
    reference.accept("Vega");
    for (const char* box : {"CheckBox1", "CheckBox2", "CheckBox3"}) driver.tick(box);
    // All three ticks must take effect before leaving, so the check afterwards proves they were
    // cleared and not just never set.
    QVERIFY(control<QCheckBox>(first, "CheckBox2")->isChecked());

    if (way == 0) click(first, "Cancel");
    if (way == 1) first->close();
    if (way == 2) QTest::keyClick(first, Qt::Key_Escape);
    // The closed window is only deleted once deferred deletes are sent; without this the QPointer
    // would still be set.
    releaseClosed();
    QVERIFY(first.isNull());

    // The same name again: a new, independent system, with no tick in effect.
    SystemTypeWindow* second = driver.accept(QStringLiteral("Vega"));
    QVERIFY(second != nullptr && second != first);
    // Reference::accept resets again to 0, so the second visit is compared with a fresh start of
    // the same name.
    expectSummary(second, reference.accept("Vega"));
    for (const char* box : {"CheckBox1", "CheckBox2", "CheckBox3"})
        QVERIFY(!control<QCheckBox>(second, box)->isChecked());
    ResultsWindow* results = driver.proceed();
    // RegionFlags{} is all boxes unticked.
    QVERIFY((results->generation().flags == RegionFlags{}));
    expectResults(results, reference.proceed({}));
}

void WindowFlowTest::continueAgainRegeneratesPlanetsOfTheSameStars() {
    Driver driver(kSeed);
    Reference reference(kSeed);
    driver.accept(QStringLiteral("Altair"));
    reference.accept("Altair");
    driver.tick("CheckBox2");
    QPointer<ResultsWindow> first = driver.proceed();
    expectResults(first, reference.proceed({false, true, false}));
    // The stars are copied out because Cancel followed by releaseClosed deletes the first results
    // window and its generation.
    const StarSystem stars = first->generation().sys;

    click(first, "Cancel");
    releaseClosed();
    QVERIFY(first.isNull());
    // Cancel on the results window leaves the system-type window open with its tick still set.
    QVERIFY(driver.systemtype && driver.systemtype->isVisible());
    QVERIFY(control<QCheckBox>(driver.systemtype, "CheckBox2")->isChecked());

    ResultsWindow* second = driver.proceed();
    QVERIFY(second != nullptr && second != first);
    QVERIFY(second->generation().flags.darkregion);
    QCOMPARE(second->generation().sys.numstars, stars.numstars);
    // The loop compares stars 1 to numstars by index.
    for (int k = 1; k <= stars.numstars; ++k)
        QCOMPARE(second->generation().sys.stars[static_cast<std::size_t>(k)].desc,
                 stars.stars[static_cast<std::size_t>(k)].desc);
    // The second Continue is press 1; Reference::proceed hands again++ to the core, so its second
    // call also uses 1.
    QCOMPARE(second->generation().origin->again, 1U);
    expectResults(second, reference.proceed({false, true, false}));
}

// Typing in the boxes is the user's work: entering the stellar box again keeps
// it, and Save writes it.
void WindowFlowTest::editsSurviveAVisitToTheStellarBoxAndAreSaved() {
    Driver driver(kSeed);
    driver.accept(QStringLiteral("Deneb"));
    ResultsWindow* results = driver.proceed();
    results->activateWindow();
    // Waiting for activation makes the focus check meaningful: on opening, focus must rest on the
    // stellar box.
    QVERIFY(QTest::qWaitForWindowActive(results));
    auto* stellar = control<QTextEdit>(results, "systemdetails");
    QVERIFY(stellar->hasFocus());

    auto* box = control<QTextEdit>(results, "RichEdit2");
    QTest::mouseClick(box->viewport(), Qt::LeftButton);
    // Ctrl+End puts the cursor after the generated text, so the typing is appended to it.
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(box, QStringLiteral("Colony site, "));
    // Return starts a new paragraph and Shift+Return a line break; toPlainText shows both as "\n".
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, QStringLiteral("see log 7"));
    QTest::keyClick(box, Qt::Key_Return, Qt::ShiftModifier);  // a line break within the paragraph
    QTest::keyClicks(box, QStringLiteral("dock 2"));
    const QString typed = box->toPlainText();
    QVERIFY(typed.endsWith(QStringLiteral("Colony site, \nsee log 7\ndock 2")));

    QTest::mouseClick(stellar->viewport(), Qt::LeftButton);
    QVERIFY(stellar->hasFocus());
    QTest::keyClick(stellar, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(stellar, QStringLiteral(" (surveyed)"));
    // Moving focus back into RichEdit2 and then into the stellar box again must not reset either
    // box.
    QTest::mouseClick(box->viewport(), Qt::LeftButton);
    QTest::mouseClick(stellar->viewport(), Qt::LeftButton);
    QCOMPARE(box->toPlainText(), typed);
    QVERIFY(stellar->toPlainText().endsWith(QStringLiteral(" (surveyed)")));

    QTemporaryDir dir;
    results->setSaveChooser([&](QWidget*, const QString&, const QStringList&) {
        return std::optional<SaveChoice>({dir.filePath(QStringLiteral("notes.txt")), textFilter()});
    });
    click(results, "Save");
    const QByteArray saved = fileBytes(dir.filePath(QStringLiteral("notes.txt")));
    // In the saved text file both the paragraph break and the line break become CRLF.
    QVERIFY(saved.contains("Colony site, \r\nsee log 7\r\ndock 2"));
    QVERIFY(saved.contains(" (surveyed)"));
    // The whole file must equal combinedtext of currentTexts, so Save writes the edited boxes and
    // not the generated texts.
    QCOMPARE(saved, QByteArray::fromStdString(combinedtext(results->currentTexts())));
}

// The .moc include supplies the meta-object code that Q_OBJECT needs for a class declared in a
// .cpp file.
QTEST_MAIN(WindowFlowTest)
#include "windowflow_test.moc"
