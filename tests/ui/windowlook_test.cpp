/*
 * Checks the three windows of the star-naming program against fixed expectations: where each
 * control sits and how big it is, its font face, pixel size, weight, text colour and text, the tab
 * order, which text boxes accept typing, that every window renders a varied picture, and that
 * numbers follow a decimal-comma locale. Each test builds its own Driver, accepts a star name to
 * reach the system-type window, then proceeds to the results window, so the windows are reached in
 * that order. Controls are found by window and object name through control(). The helpers walk the
 * focus chain, count the colours in a grab and can save grabs to disk.
 */
#include <array>

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextEdit>

#include "ui/localeformat.h"
#include "ui/uidriver.h"

using namespace orrinth;
using namespace orrinth::test;

namespace {

// The controls the user tabs through, in order, from the window's first one.
QStringList focusOrder(QWidget* first, int count) {
    // The loop stops only on collecting count names and the focus chain wraps around, so a count
    // above the visible tab stops makes the list repeat from the start.
    QStringList names;
    QWidget* widget = first;
    while (names.size() < count) {
        // Only widgets whose policy includes the Tab bit count, so click-only controls such as
        // labels are skipped; isVisibleTo drops hidden ones such as RichEdit5.
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(first->window()))
            names << widget->objectName();
        widget = widget->nextInFocusChain();
    }
    return names;
}

// Turns literals into a QStringList so an expected order can be compared with focusOrder in one
// QCOMPARE.
QStringList names(std::initializer_list<const char*> list) {
    QStringList out;
    for (const char* name : list) out << QLatin1String(name);
    return out;
}

// A picture is not blank when it has many colours: text, frames, the starfield.
int colours(const QImage& image) {
    // Samples every second pixel in both directions, a quarter of the image, and counts distinct
    // ARGB values; a 721 x 552 grab gives 361 x 276 = 99,636 samples.
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) seen.insert(image.pixel(x, y));
    return static_cast<int>(seen.size());
}

// Set ORRINTH_SHOTS to a folder to keep the pictures.
void keep(const QImage& image, const QString& name) {
    // Nothing is written when the variable is unset or empty, and a failed save is ignored.
    const QString folder = qEnvironmentVariable("ORRINTH_SHOTS");
    if (!folder.isEmpty()) image.save(QDir(folder).filePath(name));
}

}  // namespace

// Qt Test runs each private slot as its own test; the moc include at the end is needed because
// this Q_OBJECT class lives in a .cpp file.
class WindowLookTest : public QObject {
    Q_OBJECT
  private slots:
    void controlsSitWhereTheyWereDrawn();
    void facesColoursAndTexts();
    void focusOrders();
    void onlyTheReadoutBoxesTakeTyping();
    void everyWindowDrawsSomething();
    void numbersUseTheUserDecimalSeparator();
};

void WindowLookTest::controlsSitWhereTheyWereDrawn() {
    Driver driver(5);
    SystemTypeWindow* systemtype = driver.accept(QStringLiteral("Spica"));
    ResultsWindow* results = driver.proceed();
    struct Placed {
        const QWidget* window;
        const char* name;
        QRect at;
    };
    // Rectangles are x, y, width, height relative to the parent; a negative x, as for Image1,
    // starts the picture left of the window's edge.
    const Placed placed[] = {
        {&driver.main, "Image1", {-72, 0, 500, 500}},
        {&driver.main, "Engage", {32, 112, 75, 25}},
        {&driver.main, "Edit1", {120, 112, 121, 25}},
        {&driver.main, "Accept1", {32, 173, 112, 25}},
        {systemtype, "SysType", {112, 47, 441, 66}},
        {systemtype, "Sys1", {112, 127, 441, 26}},
        {systemtype, "Sys2", {112, 177, 441, 26}},
        {systemtype, "Sys3", {112, 227, 441, 26}},
        {systemtype, "Sys4", {112, 277, 441, 26}},
        {systemtype, "CheckBox1", {32, 408, 225, 17}},
        {systemtype, "CheckBox2", {312, 408, 209, 17}},
        {systemtype, "CheckBox3", {32, 448, 249, 17}},
        {systemtype, "Continue", {478, 468, 75, 25}},
        {systemtype, "Cancel", {384, 468, 75, 25}},
        {results, "systemdetails", {8, 32, 705, 89}},
        {results, "RichEdit1", {8, 160, 345, 145}},
        {results, "RichEdit2", {368, 160, 345, 145}},
        {results, "RichEdit3", {8, 352, 345, 145}},
        {results, "RichEdit4", {368, 352, 345, 145}},
        {results, "RichEdit5", {112, 518, 185, 26}},
        {results, "Save", {456, 519, 75, 25}},
        {results, "Print", {543, 519, 75, 25}},
        {results, "Cancel", {632, 519, 75, 25}},
    };
    // Every control here must match position and size exactly.
    for (const Placed& p : placed) QCOMPARE(control(p.window, p.name)->geometry(), p.at);
    // Labels keep their corner; a stand-in face may make them taller (h 0: any height).
    const Placed labels[] = {
        {&driver.main, "Label1", {32, 8, 167, 0}}, {systemtype, "Label1", {32, 16, 477, 21}},
        {systemtype, "Label2", {32, 47, 0, 0}},    {systemtype, "Label3", {32, 127, 0, 0}},
        {systemtype, "Label4", {32, 177, 0, 0}},   {systemtype, "Label5", {32, 227, 0, 0}},
        {systemtype, "Label6", {32, 277, 0, 0}},   {systemtype, "Label7", {32, 336, 498, 0}},
        {results, "Label1", {8, 8, 0, 0}},         {results, "Label2", {8, 136, 0, 0}},
        {results, "Label3", {368, 136, 0, 0}},     {results, "Label4", {8, 328, 0, 0}},
        {results, "Label5", {368, 328, 0, 0}},
    };
    // A zero width or height means that side is not checked: systemtype Label1 {32, 16, 477, 21}
    // is checked on all four values, Label2 {32, 47, 0, 0} only on its corner.
    for (const Placed& l : labels) {
        const QRect at = control(l.window, l.name)->geometry();
        QCOMPARE(at.topLeft(), l.at.topLeft());
        if (l.at.width() > 0) QCOMPARE(at.width(), l.at.width());
        if (l.at.height() > 0) QCOMPARE(at.height(), l.at.height());
    }
    QCOMPARE(driver.main.size(), QSize(258, 271));
    QCOMPARE(systemtype->size(), QSize(588, 526));  // inside a 604 x 565 Windows frame
    QCOMPARE(results->size(), QSize(721, 552));
    // RichEdit5 keeps its placed geometry but is not shown.
    QVERIFY(control<QWidget>(results, "RichEdit5")->isHidden());
}

// Only labels, buttons (check boxes included) and line edits yield text; anything else gives an
// empty string, so a text expectation on another control type would compare against "".
QString shown(const QWidget* widget) {
    if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text();
    return {};
}

// The push-button and text checks run in turn, so a line edit or any scroll area, text edits
// included, reads Text, push buttons ButtonText, and labels and check boxes WindowText.
QColor foreground(const QWidget* widget) {
    QPalette::ColorRole role = QPalette::WindowText;
    if (qobject_cast<const QPushButton*>(widget)) role = QPalette::ButtonText;
    if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractScrollArea*>(widget))
        role = QPalette::Text;
    return widget->palette().color(role);
}

void WindowLookTest::facesColoursAndTexts() {
    Driver driver(5);
    SystemTypeWindow* systemtype = driver.accept(QStringLiteral("Spica"));
    ResultsWindow* results = driver.proceed();
    // A default QColor is invalid, which marks a row whose colour is not checked.
    const QColor none;
    const QColor white(Qt::white);
    const QColor black(Qt::black);
    const QColor navy(0x00, 0x00, 0x80);
    const QColor silver(0xC0, 0xC0, 0xC0);
    struct Worn {
        const QWidget* window;
        const char* name;
        const char* face;
        int pixels;
        bool bold;
        QColor colour;     // invalid: not given
        const char* text;  // nullptr: filled from the generation
    };
    const char* agency = "Agency FB";
    const char* ucm = "Swiss911 UCm BT";
    const char* xcm = "Swiss911 XCm BT";
    // window, control, face, pixels, bold, text colour, text
    const Worn worn[] = {
        {&driver.main, "Label1", agency, 16, true, white,
         "Click \"Engage!\" to name the star, or enter a name of your choice:"},
        {&driver.main, "Engage", agency, 13, true, silver, "Engage!"},
        {&driver.main, "Edit1", agency, 13, true, navy, nullptr},  // typed into
        {&driver.main, "Accept1", agency, 13, true, none, "Accept Name"},
        {systemtype, "Label1", ucm, 19, false, white,
         "Here are the results for your Star System(s). You may have multiple systems composed "
         "of 2 or more stars."},
        {systemtype, "Label2", ucm, 16, false, white, "System Type:"},
        {systemtype, "Label3", ucm, 16, false, white, "System 1:"},
        {systemtype, "Label4", ucm, 16, false, white, "System 2:"},
        {systemtype, "Label5", ucm, 16, false, white, "System 3:"},
        {systemtype, "Label6", ucm, 16, false, white, "System 4:"},
        {systemtype, "Label7", ucm, 19, false, white,
         "Now we will generate the number and type of planets in the system(s). Please check "
         "each box below that applies and hit the continue button. If you are unsure whether to "
         "check a box, leave it blank."},
        {systemtype, "SysType", ucm, 16, false, black, nullptr},
        {systemtype, "Sys1", ucm, 16, false, black, nullptr},
        {systemtype, "Sys4", ucm, 16, false, black, nullptr},
        {systemtype, "CheckBox1", ucm, 16, false, white, "Core, cluster, or spiral arm interior"},
        {systemtype, "CheckBox2", ucm, 16, false, white, "Dark regions"},
        {systemtype, "CheckBox3", ucm, 16, false, white, "Nearby supernova or planetary nebula"},
        {systemtype, "Continue", xcm, 19, false, navy, "Continue"},
        {systemtype, "Cancel", xcm, 19, false, navy, "Cancel"},
        {results, "Label1", ucm, 19, false, white, nullptr},
        {results, "Label2", ucm, 16, false, white, nullptr},
        {results, "Label5", ucm, 16, false, white, nullptr},
        {results, "systemdetails", ucm, 16, false, none, nullptr},
        {results, "RichEdit1", ucm, 16, false, none, nullptr},
        {results, "RichEdit4", ucm, 16, false, none, nullptr},
        {results, "Save", ucm, 16, false, none, "Save"},
        {results, "Print", ucm, 16, false, none, "Print"},
        {results, "Cancel", ucm, 16, false, none, "Cancel"},
    };
    // where names the window and control, so a failing face, size, weight or colour check says
    // which row broke.
    for (const Worn& w : worn) {
        const QWidget* widget = control(w.window, w.name);
        const QString where =
            widget->window()->objectName() + QLatin1Char(' ') + widget->objectName();
        // value(0) returns an empty string when the font lists no families, so that case fails the
        // check instead of indexing out of range.
        QVERIFY2(widget->font().families().value(0) == QLatin1String(w.face), qPrintable(where));
        QVERIFY2(widget->font().pixelSize() == w.pixels, qPrintable(where));
        QVERIFY2(widget->font().bold() == w.bold, qPrintable(where));
        if (w.colour.isValid()) QVERIFY2(foreground(widget) == w.colour, qPrintable(where));
        // The text must match exactly, quotes and punctuation included.
        if (w.text) QCOMPARE(shown(widget), QString::fromUtf8(w.text));
    }
    // All three windows paint a black background.
    const std::array<const QWidget*, 3> windows{&driver.main, systemtype, results};
    for (const QWidget* window : windows)
        QCOMPARE(window->palette().color(QPalette::Window), black);
    // Tahoma 8 points: the star-name and results windows, and the hidden box that prints.
    for (const QWidget* widget :
         {windows[0], windows[2], control<const QWidget>(results, "RichEdit5")}) {
        QCOMPARE(widget->font().families().value(0), QStringLiteral("Tahoma"));
        QCOMPARE(widget->font().pointSize(), 8);
    }
    // Only the family of the system-type window's page is checked, not its size.
    QCOMPARE(control(systemtype, "page")->font().families().value(0), QLatin1String(xcm));
    QCOMPARE(driver.main.windowTitle(), QStringLiteral("Orrinth"));
}

void WindowLookTest::focusOrders() {
    Driver driver(5);
    SystemTypeWindow* systemtype = driver.accept(QStringLiteral("Spica"));
    // Ten tab stops from SysType: the four system boxes, the three check boxes, then Continue
    // before Cancel.
    QCOMPARE(focusOrder(control(systemtype, "SysType"), 10),
             names({"SysType", "Sys1", "Sys2", "Sys3", "Sys4", "CheckBox1", "CheckBox2",
                    "CheckBox3", "Continue", "Cancel"}));
    ResultsWindow* results = driver.proceed();
    // Focus only settles once the window is active, so the test waits before asking which widget
    // holds it.
    results->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(results));
    QCOMPARE(QApplication::focusWidget(), control(results, "systemdetails"));
    // Save, Print and Cancel come right after systemdetails and ahead of the four RichEdits.
    QCOMPARE(focusOrder(control(results, "systemdetails"), 8),
             names({"systemdetails", "Save", "Print", "Cancel", "RichEdit1", "RichEdit2",
                    "RichEdit3", "RichEdit4"}));
}

void WindowLookTest::onlyTheReadoutBoxesTakeTyping() {
    Driver driver(5);
    SystemTypeWindow* systemtype = driver.accept(QStringLiteral("Spica"));
    auto* sys1 = control<QLineEdit>(systemtype, "Sys1");
    auto* systype = control<QPlainTextEdit>(systemtype, "SysType");
    // Both texts are captured together so one comparison after typing shows neither control
    // changed.
    const QString before = sys1->text() + systype->toPlainText();
    QTest::keyClicks(sys1, QStringLiteral("xyz"));
    QTest::keyClicks(systype, QStringLiteral("xyz"));
    QCOMPARE(sys1->text() + systype->toPlainText(), before);

    ResultsWindow* results = driver.proceed();
    // RichEdit5 is not typed into; only the shown readout boxes are expected to take keys.
    for (const char* name : {"systemdetails", "RichEdit1", "RichEdit2", "RichEdit3", "RichEdit4"}) {
        auto* box = control<QTextEdit>(results, name);
        QTest::keyClicks(box, QStringLiteral("xyz"));
        // contains is used because the generated text stays in the box around the typed
        // characters.
        QVERIFY2(box->toPlainText().contains(QStringLiteral("xyz")), name);
    }
}

void WindowLookTest::everyWindowDrawsSomething() {
    Driver driver(48);  // four stars in three systems: every box in use
    const QImage main = driver.main.grab().toImage();
    SystemTypeWindow* systemtype = driver.accept(QStringLiteral("Kepler"));
    const QImage second = systemtype->grab().toImage();
    ResultsWindow* results = driver.proceed();
    const QImage third = results->grab().toImage();
    // A second grab after enlarging the window checks that the larger layout still draws content.
    results->resize(1000, 700);
    const QImage resized = results->grab().toImage();
    // Each picture needs more than 50 distinct sampled colours to count as drawn.
    for (const QImage& image : {main, second, third, resized}) QVERIFY(colours(image) > 50);
    keep(main, QStringLiteral("star-name-window.png"));
    keep(second, QStringLiteral("system-type-window.png"));
    keep(third, QStringLiteral("results-window.png"));
    keep(resized, QStringLiteral("results-window-resized.png"));
}

// Run under a German locale by its own CTest entry.
void WindowLookTest::numbersUseTheUserDecimalSeparator() {
    // QSKIP marks the test skipped rather than failed when the system locale uses a dot.
    if (QLocale::system().decimalPoint() != QStringLiteral(","))
        QSKIP("needs a locale with a decimal comma, e.g. LC_ALL=de_DE.UTF-8");
    // localeFormat() is handed to the Driver so the results are formatted with the user's locale.
    Driver driver(48, localeFormat());
    driver.accept(QStringLiteral("Kepler"));
    ResultsWindow* results = driver.proceed();
    QString all;
    for (const char* name : {"systemdetails", "RichEdit1", "RichEdit2", "RichEdit3"})
        all += control<QTextEdit>(results, name)->toPlainText();
    // At least one digit, comma, digit such as "1,5" must appear across these four boxes, and no
    // digit, dot, digit such as "1.5" anywhere; RichEdit4 is not checked.
    QVERIFY(all.contains(QRegularExpression(QStringLiteral("\\d,\\d"))));
    QVERIFY(!all.contains(QRegularExpression(QStringLiteral("\\d\\.\\d"))));
}

// QTEST_MAIN supplies main(), creates the application object and runs every private slot in
// declaration order.
QTEST_MAIN(WindowLookTest)
#include "windowlook_test.moc"
