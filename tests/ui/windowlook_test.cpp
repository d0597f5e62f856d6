#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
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
QStringList focusorder(QWidget* first, int count) {
    QStringList names;
    QWidget* widget = first;
    while (names.size() < count) {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(first->window()))
            names << widget->objectName();
        widget = widget->nextInFocusChain();
    }
    return names;
}

QStringList names(std::initializer_list<const char*> list) {
    QStringList out;
    for (const char* name : list) out << QLatin1String(name);
    return out;
}

// A picture is not blank when it has many colours: text, frames, the starfield.
int colours(const QImage& image) {
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) seen.insert(image.pixel(x, y));
    return static_cast<int>(seen.size());
}

// Set ORRINTH_SHOTS to a folder to keep the pictures.
void keep(const QImage& image, const QString& name) {
    const QString folder = qEnvironmentVariable("ORRINTH_SHOTS");
    if (!folder.isEmpty()) image.save(QDir(folder).filePath(name));
}

}  // namespace

class WindowLookTest : public QObject {
    Q_OBJECT
  private slots:
    void controlsSitWhereTheyWereDrawn();
    void focusOrders();
    void onlyTheReadoutBoxesTakeTyping();
    void everyWindowDrawsSomething();
    void numbersUseTheUserDecimalSeparator();
};

void WindowLookTest::controlsSitWhereTheyWereDrawn() {
    Driver driver(5);
    TForm2* systemtype = driver.accept(QStringLiteral("Spica"));
    TStarSystemA* results = driver.proceed();
    struct Placed {
        const QWidget* window;
        const char* name;
        QRect at;
    };
    const Placed placed[] = {
        {&driver.main, "Image1", {-72, 0, 500, 500}},
        {&driver.main, "Engage", {32, 112, 75, 25}},
        {&driver.main, "Edit1", {120, 112, 121, 25}},
        {&driver.main, "Accept1", {32, 173, 112, 25}},
        {systemtype, "SysType", {112, 47, 441, 66}},
        {systemtype, "Sys4", {112, 277, 441, 26}},
        {systemtype, "CheckBox2", {312, 408, 209, 17}},
        {systemtype, "CheckBox3", {32, 448, 249, 17}},
        {systemtype, "Continue", {478, 468, 75, 25}},
        {systemtype, "Cancel", {384, 468, 75, 25}},
        {results, "systemdetails", {8, 32, 705, 89}},
        {results, "RichEdit4", {368, 352, 345, 145}},
        {results, "Save", {456, 519, 75, 25}},
        {results, "Print", {543, 519, 75, 25}},
        {results, "Cancel", {632, 519, 75, 25}},
    };
    for (const Placed& p : placed) QCOMPARE(control(p.window, p.name)->geometry(), p.at);
    QCOMPARE(driver.main.size(), QSize(258, 271));
    QCOMPARE(results->size(), QSize(721, 552));
    QVERIFY(control<QWidget>(results, "RichEdit5")->isHidden());
}

void WindowLookTest::focusOrders() {
    Driver driver(5);
    TForm2* systemtype = driver.accept(QStringLiteral("Spica"));
    QCOMPARE(focusorder(control(systemtype, "SysType"), 10),
             names({"SysType", "Sys1", "Sys2", "Sys3", "Sys4", "CheckBox1", "CheckBox2",
                    "CheckBox3", "Continue", "Cancel"}));
    TStarSystemA* results = driver.proceed();
    results->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(results));
    QCOMPARE(QApplication::focusWidget(), control(results, "systemdetails"));
    QCOMPARE(focusorder(control(results, "systemdetails"), 8),
             names({"systemdetails", "Save", "Print", "Cancel", "RichEdit1", "RichEdit2",
                    "RichEdit3", "RichEdit4"}));
}

void WindowLookTest::onlyTheReadoutBoxesTakeTyping() {
    Driver driver(5);
    TForm2* systemtype = driver.accept(QStringLiteral("Spica"));
    auto* sys1 = control<QLineEdit>(systemtype, "Sys1");
    auto* systype = control<QPlainTextEdit>(systemtype, "SysType");
    const QString before = sys1->text() + systype->toPlainText();
    QTest::keyClicks(sys1, QStringLiteral("xyz"));
    QTest::keyClicks(systype, QStringLiteral("xyz"));
    QCOMPARE(sys1->text() + systype->toPlainText(), before);

    TStarSystemA* results = driver.proceed();
    for (const char* name : {"systemdetails", "RichEdit1", "RichEdit2", "RichEdit3", "RichEdit4"}) {
        auto* box = control<QTextEdit>(results, name);
        QTest::keyClicks(box, QStringLiteral("xyz"));
        QVERIFY2(box->toPlainText().contains(QStringLiteral("xyz")), name);
    }
}

void WindowLookTest::everyWindowDrawsSomething() {
    Driver driver(48);  // four stars in three systems: every box in use
    const QImage main = driver.main.grab().toImage();
    TForm2* systemtype = driver.accept(QStringLiteral("Kepler"));
    const QImage second = systemtype->grab().toImage();
    const QImage third = driver.proceed()->grab().toImage();
    for (const QImage& image : {main, second, third}) QVERIFY(colours(image) > 50);
    keep(main, QStringLiteral("star-name-window.png"));
    keep(second, QStringLiteral("system-type-window.png"));
    keep(third, QStringLiteral("results-window.png"));
}

// Run under a German locale by its own CTest entry.
void WindowLookTest::numbersUseTheUserDecimalSeparator() {
    if (QLocale::system().decimalPoint() != QStringLiteral(","))
        QSKIP("needs a locale with a decimal comma, e.g. LC_ALL=de_DE.UTF-8");
    Driver driver(48, localeformat());
    driver.accept(QStringLiteral("Kepler"));
    TStarSystemA* results = driver.proceed();
    QString all;
    for (const char* name : {"systemdetails", "RichEdit1", "RichEdit2", "RichEdit3"})
        all += control<QTextEdit>(results, name)->toPlainText();
    QVERIFY(all.contains(QRegularExpression(QStringLiteral("\\d,\\d"))));
    QVERIFY(!all.contains(QRegularExpression(QStringLiteral("\\d\\.\\d"))));
}

QTEST_MAIN(WindowLookTest)
#include "windowlook_test.moc"
