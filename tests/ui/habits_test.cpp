/*
 * Tests habits users expect across windows: the results window growing with its boxes, the fixed
 * star-name window, long names shortened in the middle, keys and Enter, scroll-bar contrast and
 * Ctrl+Q. Each test makes its own Driver with a seed and steps through the windows it needs.
 * Choosers, the print runner and the discard asker are replaced by counting lambdas, so no dialog
 * waits for input. kBoxes and kLabels pair by index: each label sits above the box with the same
 * index.
 */
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTextEdit>

#include "ui/diagramwindow.h"
#include "ui/mapwindow.h"
#include "ui/uidriver.h"

using namespace orrinth;
using namespace orrinth::test;

namespace {

constexpr std::array kBoxes{"RichEdit1", "RichEdit2", "RichEdit3", "RichEdit4"};
constexpr std::array kLabels{"Label2", "Label3", "Label4", "Label5"};
constexpr std::array kButtons{"Save", "Print", "Cancel"};

QRect at(const QWidget* window, const char* name) {
    return control(window, name)->geometry();
}

// The mean grey of a part of an image.
double grey(const QImage& image, const QRect& part) {
    // part must be non-empty and lie inside the image; both edges are inclusive, matching QRect's
    // width and height.
    double sum = 0;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x) sum += qGray(image.pixel(x, y));
    return sum / (part.width() * part.height());
}

}  // namespace

class HabitsTest : public QObject {
    Q_OBJECT
  private slots:
    void resultsBoxesFollowTheWindowSize_data();
    void resultsBoxesFollowTheWindowSize();
    void theStarNameWindowKeepsItsSize();
    void longNamesShortenInTheMiddle();
    void keysDoWhatTheySay();
    void enterOnTheSystemTypeWindowContinues_data();
    void enterOnTheSystemTypeWindowContinues();
    void scrollBarHandlesAreDarkerThanTheirGroove_data();
    void scrollBarHandlesAreDarkerThanTheirGroove();
    void ctrlQQuitsFromEveryWindow_data();
    void ctrlQQuitsFromEveryWindow();
};

void HabitsTest::resultsBoxesFollowTheWindowSize_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("expected");
    // The default size is 721 by 552; below the minimum the window stops at 560 by 440.
    QTest::newRow("larger") << QSize(1100, 900) << QSize(1100, 900);
    QTest::newRow("wider only") << QSize(1000, 552) << QSize(1000, 552);
    QTest::newRow("smaller") << QSize(600, 480) << QSize(600, 480);
    QTest::newRow("below the minimum") << QSize(200, 150) << QSize(560, 440);
}

void HabitsTest::resultsBoxesFollowTheWindowSize() {
    QFETCH(QSize, size);
    QFETCH(QSize, expected);
    Driver driver(5);
    driver.accept(QStringLiteral("Spica"));
    ResultsWindow* results = driver.proceed();
    QCOMPARE(results->size(), QSize(721, 552));
    QVERIFY(results->minimumSize().width() > 0 && results->maximumSize().width() > 721);
    results->resize(size);
    QCOMPARE(results->size(), expected);
    // Growth from the default size. For "larger", dx = 379 and dy = 348.
    const int dx = expected.width() - 721;
    const int dy = expected.height() - 552;

    const QRect stellar = at(results, "systemdetails");
    QCOMPARE(stellar.width(), 705 + dx);
    QVERIFY(stellar.height() > 40);
    for (std::size_t i = 0; i < kBoxes.size(); ++i) {
        const QRect box = at(results, kBoxes[i]);
        const QRect label = at(results, kLabels[i]);
        // The two box columns share dx and the box rows take two fifths of dy, each within one
        // pixel of rounding. For "larger", widths are 534 ± 1 and heights 284 ± 1, since (348 * 2)
        // / 5 is 139 in integers.
        QVERIFY2(box.width() >= 345 + dx / 2 - 1 && box.width() <= 345 + dx / 2 + 1, kBoxes[i]);
        QVERIFY2(box.height() >= 145 + (dy * 2) / 5 - 1 && box.height() <= 145 + (dy * 2) / 5 + 1,
                 kBoxes[i]);
        // Each label sits 24 pixels above its box at the same width, and every box lies between
        // the details box and the buttons.
        QCOMPARE(label.topLeft(), box.topLeft() - QPoint(0, 24));
        QCOMPARE(label.width(), box.width());
        QVERIFY(box.top() > stellar.bottom() && box.bottom() < at(results, "Save").top());
    }
    // Side by side and one above the other, never overlapping.
    QVERIFY(at(results, "RichEdit1").right() < at(results, "RichEdit2").left());
    QVERIFY(at(results, "RichEdit1").bottom() < at(results, "Label4").top());
    // QRect::right is the last pixel, so this leaves a 9-pixel margin on the right.
    QCOMPARE(at(results, "RichEdit2").right(), expected.width() - 9);
    // The buttons keep to the bottom right corner.
    const int xs[] = {456, 543, 632};
    // The buttons move by the growth and keep their 75 by 25 size.
    for (std::size_t i = 0; i < kButtons.size(); ++i)
        QCOMPARE(at(results, kButtons[i]), QRect(xs[i] + dx, 519 + dy, 75, 25));

    // Back at the default size the layout returns to its exact pixels.
    results->resize(721, 552);
    QCOMPARE(at(results, "systemdetails"), QRect(8, 32, 705, 89));
    QCOMPARE(at(results, "RichEdit4"), QRect(368, 352, 345, 145));
    QCOMPARE(at(results, "Label4").topLeft(), QPoint(8, 328));
}

void HabitsTest::theStarNameWindowKeepsItsSize() {
    Driver driver(5);
    driver.main.resize(600, 600);
    // The 600 by 600 resize is ignored: minimum and maximum are equal, so the window stays 258 by
    // 271.
    QCOMPARE(driver.main.size(), QSize(258, 271));
    QCOMPARE(driver.main.minimumSize(), driver.main.maximumSize());
    // Image1 is wider than the window and starts 72 pixels left of it, so it is cropped.
    QCOMPARE(at(&driver.main, "Image1"), QRect(-72, 0, 500, 500));
    // "Open…" beside "Accept Name", clear of the described controls.
    const QRect open = at(&driver.main, "Open");
    for (const char* name : {"Engage", "Edit1", "Accept1"})
        QVERIFY2(!open.intersects(at(&driver.main, name)), name);
    QVERIFY(QRect(0, 0, 258, 271).contains(open));
    QCOMPARE(control<QPushButton>(&driver.main, "Open")->text(), QStringLiteral("Open…"));
}

void HabitsTest::longNamesShortenInTheMiddle() {
    const QString name = QStringLiteral("Verylongname").repeated(8) + QStringLiteral("End");
    Driver driver(48);  // four stars in three systems: three planet labels in use
    driver.accept(name);
    ResultsWindow* results = driver.proceed();
    const ResultsTexts texts = results->currentTexts();
    const std::array<std::pair<const char*, std::string>, 4> shown{{
        {"Label1", texts.label1},
        {"Label2", texts.labels[0]},
        {"Label3", texts.labels[1]},
        {"Label4", texts.labels[2]},
    }};
    for (const auto& [labelname, full] : shown) {
        const auto* label = control<QLabel>(results, labelname);
        const QString text = label->text();
        const QString whole = QString::fromUtf8(full);
        // Each label shows the start and end of its full text with an ellipsis between, fits its
        // width, and has the full text as its tooltip.
        QVERIFY2(whole.startsWith(name), qPrintable(whole));
        QVERIFY2(text.contains(QChar(0x2026)), qPrintable(text));
        QVERIFY2(text.startsWith(QStringLiteral("Verylong")), qPrintable(text));
        QVERIFY2(text.endsWith(whole.right(3)), qPrintable(text));  // " A", "Geometry"
        QVERIFY(label->fontMetrics().horizontalAdvance(text) <= label->width());
        QCOMPARE(label->toolTip(), whole);
    }
    // Widened, a label shows more; the readout keeps the whole name.
    const int before = control<QLabel>(results, "Label2")->text().size();
    results->resize(1400, 552);
    QVERIFY(control<QLabel>(results, "Label2")->text().size() > before);
    QVERIFY(combinedtext(texts).find(utf8(name) + " A") != std::string::npos);
}

void HabitsTest::keysDoWhatTheySay() {
    Driver driver(5);
    auto* edit = control<QLineEdit>(&driver.main, "Edit1");
    // Enter on a focused button presses it, as Space does.
    QTest::keyClick(control(&driver.main, "Engage"), Qt::Key_Return);
    QVERIFY(edit->text() != QStringLiteral("Result Here"));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("Polaris"));
    // Return in the name box accepts the name and opens the system-type window.
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(driver.systemtype && driver.systemtype->isVisible());
    QVERIFY(control<QPlainTextEdit>(driver.systemtype, "SysType")
                ->toPlainText()
                .startsWith(QStringLiteral("Polaris is a ")));

    // On a check box Enter presses nothing; on "Continue" it continues.
    QTest::keyClick(control(driver.systemtype, "CheckBox1"), Qt::Key_Return);
    QVERIFY(!driver.results);
    QTest::keyClick(control(driver.systemtype, "Continue"), Qt::Key_Enter, Qt::KeypadModifier);
    ResultsWindow* results = driver.results;
    QVERIFY(results);
    results->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(results));
    int saves = 0;
    int prints = 0;
    // The save chooser counts and cancels, and the print runner counts and refuses, so nothing is
    // written.
    results->setSaveChooser([&](QWidget*, const QString&, const QStringList&) {
        ++saves;
        return std::optional<SaveChoice>();
    });
    results->setPrintRunner([&](QPrintDialog&) {
        ++prints;
        return false;
    });
    // Ctrl+S, Ctrl+P and Ctrl+Shift+S work from whichever box has focus, and Return presses Save
    // As: three saves and one print.
    QTest::keyClick(control(results, "RichEdit2"), Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(control(results, "systemdetails"), Qt::Key_P, Qt::ControlModifier);
    QTest::keyClick(control(results, "RichEdit1"), Qt::Key_S,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(control(results, "SaveAs"), Qt::Key_Return);
    QCOMPARE(saves, 3);
    QCOMPARE(prints, 1);
}

void HabitsTest::enterOnTheSystemTypeWindowContinues_data() {
    QTest::addColumn<QString>("focus");  // empty: where the window puts it
    QTest::addColumn<bool>("continues");
    // An empty focus uses the widget the window focuses on opening.
    QTest::newRow("as the window opens") << QString() << true;
    QTest::newRow("a system's box") << QStringLiteral("Sys3") << true;
    QTest::newRow("a check box") << QStringLiteral("CheckBox2") << false;
    QTest::newRow("Cancel") << QStringLiteral("Cancel") << false;
}

// "Continue" is the default button; Enter on "Cancel" cancels.
void HabitsTest::enterOnTheSystemTypeWindowContinues() {
    QFETCH(QString, focus);
    QFETCH(bool, continues);
    Driver driver(5);
    SystemTypeWindow* window = driver.accept(QStringLiteral("Vega"));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QWidget* target =
        focus.isEmpty() ? window->focusWidget() : control(window, focus.toLatin1().constData());
    QVERIFY(target);
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Return);
    QCOMPARE(bool(driver.results), continues);
    // Only Enter on Cancel hides the window; a check box neither continues nor closes it.
    QCOMPARE(window->isVisible(), focus != QLatin1String("Cancel"));
}

void HabitsTest::scrollBarHandlesAreDarkerThanTheirGroove_data() {
    QTest::addColumn<bool>("results");
    QTest::newRow("system-type window, made small") << false;
    QTest::newRow("results box, typed long") << true;
}

// A handle longer than the rest of its groove still reads as the handle: at
// the top, the darker part is at the top.
void HabitsTest::scrollBarHandlesAreDarkerThanTheirGroove() {
    QFETCH(bool, results);
    Driver driver(5);
    SystemTypeWindow* systemtype = driver.accept(QStringLiteral("Vega"));
    QScrollBar* bar = nullptr;
    // Two long handles: twelve lines in a results box, or the system-type window shrunk until its
    // scroll area scrolls.
    if (results) {
        auto* box = control<QTextEdit>(driver.proceed(), "RichEdit1");
        box->setPlainText(QStringLiteral("line\n").repeated(12));
        bar = box->verticalScrollBar();
    } else {
        systemtype->resize(560, 420);
        bar = systemtype->findChild<QScrollArea*>()->verticalScrollBar();
    }
    QVERIFY(bar->isVisible() && bar->maximum() > 0);
    // The option is filled as the bar would fill it, at its minimum value, so the style reports
    // where the handle and groove are drawn.
    bar->setValue(bar->minimum());
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Vertical;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.subControls = QStyle::SC_All;
    const QRect handle = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                      QStyle::SC_ScrollBarSlider, bar);
    const QRect groove = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                      QStyle::SC_ScrollBarGroove, bar);
    // rest is the groove below the handle, down to the groove's last pixel.
    const QRect rest(groove.left(), handle.bottom() + 1, groove.width(),
                     groove.bottom() - handle.bottom());
    // The case must hold a handle longer than the rest, and a rest over 8 pixels, so a 3-pixel
    // inset still leaves an area.
    QVERIFY2(handle.height() > rest.height() && rest.height() > 8, "a long handle");
    const QImage image = bar->grab().toImage();
    const double dpr = image.devicePixelRatio();
    // The grab is in device pixels, so rects are inset 3 pixels each side and scaled. With dpr 2,
    // (0,0)-(15,99) becomes (6,6)-(24,192).
    const auto inside = [dpr](const QRect& r) {
        return QRect((r.topLeft() + QPoint(3, 3)) * dpr, (r.bottomRight() - QPoint(3, 3)) * dpr);
    };
    // The handle must be more than 20 grey levels darker than the rest of its groove.
    QVERIFY2(grey(image, inside(handle)) + 20 < grey(image, inside(rest)),
             qPrintable(QStringLiteral("%1 %2")
                            .arg(grey(image, inside(handle)))
                            .arg(grey(image, inside(rest)))));
}

void HabitsTest::ctrlQQuitsFromEveryWindow_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("star-name") << QStringLiteral("star-name");
    QTest::newRow("system-type") << QStringLiteral("system-type");
    QTest::newRow("map") << QStringLiteral("map");
    QTest::newRow("results, typed into") << QStringLiteral("results");
    QTest::newRow("diagram over typed results") << QStringLiteral("diagram");
}

// Ctrl+Q closes every window, asking first about typed notes as closing a
// results window does: Cancel keeps everything open.
void HabitsTest::ctrlQQuitsFromEveryWindow() {
    QFETCH(QString, window);
    Driver driver(5);
    QWidget* target = &driver.main;
    ResultsWindow* results = nullptr;
    MapWindow* map = nullptr;
    // The map window is only known through this signal, so its pointer is captured here.
    QObject::connect(&driver.main, &StarNameWindow::mapOpened, [&](MapWindow* w) { map = w; });
    if (window == QLatin1String("system-type")) target = driver.accept(QStringLiteral("Vega"));
    if (window == QLatin1String("map")) {
        driver.main.openMap();
        target = map;
    }
    if (window == QLatin1String("results") || window == QLatin1String("diagram")) {
        driver.accept(QStringLiteral("Vega"));
        results = driver.proceed();
        // Typed text gives the results window notes to ask about before closing.
        QTest::keyClicks(control(results, "RichEdit2"), QStringLiteral("typed"));
        target = results;
    }
    if (window == QLatin1String("diagram")) {
        click(results, "Diagram");
        target = results->findChild<DiagramWindow*>();
    }
    QVERIFY(target);
    int asked = 0;
    QMessageBox::StandardButton answer = QMessageBox::Cancel;
    if (results) {
        // The asker reads answer by reference when called, so changing it below alters the second
        // quit's reply.
        results->setDiscardAsker([&](QWidget*, const QString&) {
            ++asked;
            return answer;
        });
    }
    // QPointer becomes null if releaseClosed deletes the target, so the last check accepts a
    // deleted or a hidden window.
    const QPointer<QWidget> watched = target;
    const auto quit = [&] {
        target->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(target));
        QTest::keyClick(target, Qt::Key_Q, Qt::ControlModifier);
    };
    if (results) {
        // The first Ctrl+Q is cancelled: asked once, and every window stays shown.
        quit();
        QCOMPARE(asked, 1);
        QVERIFY(results->isVisible() && target->isVisible() && driver.main.isVisible());
        answer = QMessageBox::Discard;
    }
    quit();
    // The second Ctrl+Q asks again and quits; with no results window nothing is asked at all.
    QCOMPARE(asked, results ? 2 : 0);
    QVERIFY(!driver.main.isVisible());
    releaseClosed();
    QVERIFY(!watched || !watched->isVisible());
}

QTEST_MAIN(HabitsTest)
#include "habits_test.moc"
