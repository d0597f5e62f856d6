#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QTimer>

#include "ui/diagramwindow.h"
#include "ui/fileerror.h"
#include "ui/mapsave.h"
#include "ui/mapwindow.h"
#include "ui/safewrite.h"
#include "ui/uidriver.h"

using namespace orrinth;
using namespace orrinth::test;

// Run on small screens (see CMakeLists.txt): a 1366 x 768 laptop, and 1600 x
// 1000 at QT_SCALE_FACTOR=2, which leaves 800 x 500 for the windows.

namespace {

QString describe(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The whole window, frame and title bar included, on the screen's free area,
// and every button in it where a click reaches it (scrolled to, if it must be).
void expectReachable(QWidget* window) {
    const QRect free = window->screen()->availableGeometry();
    QVERIFY2(
        free.contains(window->frameGeometry()),
        qPrintable(window->objectName() + QStringLiteral(": ") + describe(window->frameGeometry()) +
                   QStringLiteral(" on ") + describe(free)));
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (!button->isVisibleTo(window)) continue;
        QWidget* shownin = window;
        for (QWidget* w = button->parentWidget(); w != window; w = w->parentWidget()) {
            if (auto* area = qobject_cast<QScrollArea*>(w)) {
                area->ensureWidgetVisible(button);
                shownin = area->viewport();
                break;
            }
        }
        const QRect at(button->mapTo(shownin, QPoint(0, 0)), button->size());
        QVERIFY2(shownin->rect().contains(at),
                 qPrintable(window->objectName() + QStringLiteral(" ") + button->text()));
    }
}

// The modal dialog `open` shows, checked and then closed; first, the button
// whose text starts with `press` is pressed, if one is named.
void expectModalReachable(const std::function<void()>& open, const QString& press = {}) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        seen = true;
        if (!press.isEmpty()) {
            QPushButton* pressed = nullptr;
            for (QPushButton* button : dialog->findChildren<QPushButton*>())
                if (button->text().startsWith(press)) pressed = button;
            QVERIFY(pressed);
            const QString before = pressed->text();
            pressed->click();
            QVERIFY(pressed->text() != before);  // "Options <<": they show
            // The layout settles, then the dialog on it.
            for (int turn = 0; turn < 3; ++turn) QCoreApplication::sendPostedEvents();
        }
        expectReachable(dialog);
        dialog->reject();
    });
    open();
    QVERIFY(seen);
}

}  // namespace

class ScreenFitTest : public QObject {
    Q_OBJECT
  private slots:
    void everyWindowFitsTheScreen();
    void hexWindowsStayOnTheScreen();
};

void ScreenFitTest::everyWindowFitsTheScreen() {
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    QVERIFY2(screen.height() <= 768, "run on a small screen, as CMakeLists.txt does");
    Driver driver(48);  // four stars in three systems
    expectReachable(&driver.main);
    MapWindow* map = nullptr;
    QObject::connect(&driver.main, &StarNameWindow::mapOpened, [&](MapWindow* w) { map = w; });
    click(&driver.main, "Map");
    QVERIFY(map && QTest::qWaitForWindowExposed(map));
    expectReachable(map);
    expectModalReachable([&] { mapDialogChooser()(map, QStringLiteral("/tmp/x"), mapFilters()); });
    map->close();
    expectReachable(driver.accept(QStringLiteral("Kalora")));
    ResultsWindow* results = driver.proceed();
    expectReachable(results);
    click(results, "Diagram");
    auto* diagram = results->findChild<DiagramWindow*>();
    expectReachable(diagram);
    // The print dialogs with their options shown, as the Diagram tab needs.
    const QString options = QStringLiteral("&Options");
    expectModalReachable([&] { results->print(); }, options);
    expectModalReachable([&] { diagram->print(); }, options);

    expectModalReachable(
        [&] { fileDialogChooser()(results, QStringLiteral("/tmp/x"), saveFilters()); });
    expectModalReachable([&] { fileDialogOpener()(&driver.main, QStringLiteral("/tmp")); });
    expectModalReachable([&] { replaceQuestion()(results, QStringLiteral("/tmp/x.txt")); });
    expectModalReachable([&] { discardQuestion()(results, QStringLiteral("x.json")); });
    // A long path wraps rather than widening the box past the screen.
    QString path = QStringLiteral("/home/gm");
    for (int i = 0; i < 8; ++i) path += QStringLiteral("/CampaignNotesOfTheLongWinter");
    showFileError(results, QStringLiteral("The readout could not be saved to %1."),
                  rawPath(path + QStringLiteral("/SystemReadout.txt")),
                  QStringLiteral("No space left on device"));
    auto* box = results->findChild<QMessageBox*>();
    QVERIFY(box && QTest::qWaitForWindowExposed(box));
    expectReachable(box);
}

// Each window of a hex opens down and right of the last: more of them than the
// screen has room for start again at its top, every one whole on the screen.
void ScreenFitTest::hexWindowsStayOnTheScreen() {
    Driver driver(48);
    QPointer<MapWindow> map;
    QObject::connect(&driver.main, &StarNameWindow::mapOpened, [&](MapWindow* w) { map = w; });
    click(&driver.main, "Map");
    QVERIFY(map && QTest::qWaitForWindowExposed(map));
    std::vector<ResultsWindow*> opened;
    QObject::connect(map, &MapWindow::systemOpened, [&](ResultsWindow* w) { opened.push_back(w); });
    constexpr std::size_t kWindows = 12;
    QVERIFY(map->map().hexes.size() >= kWindows);
    for (std::size_t i = 0; i < kWindows; ++i) {
        map->openHex(map->map().hexes[i].site.hex);
        QVERIFY(QTest::qWaitForWindowExposed(opened.back()));
        expectReachable(opened.back());
    }
    map->close();
}

QTEST_MAIN(ScreenFitTest)
#include "screenfit_test.moc"
