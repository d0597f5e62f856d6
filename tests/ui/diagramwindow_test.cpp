// The diagram window as a user meets it: opened from the results window, drawn,
// telling what a body is, saving its picture.
#include <cstring>

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QImage>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include "diagram/diagramtestutil.h"
#include "diagram/svgwriter.h"
#include "diagram/textfit.h"
#include "flow/diagramof.h"
#include "ui/diagramwindow.h"
#include "ui/scenepainter.h"
#include "ui/uidriver.h"

using namespace orrinth;
using namespace orrinth::test;

namespace {

// Tests the diagram window the way a user reaches it: each test builds an Opened fixture that runs
// seed 8 from the star-name window to the results window, clicks Diagram and picks up the
// DiagramWindow child. Drawing is checked by comparing the window's scene, written as SVG, with
// systemsvg of the same generation. Tooltips are checked by mapping scene points into view pixels
// with a fit-and-centre scale. Saving and printing replace the chooser and the print runner, so no
// dialog blocks the run. fileBytes gives empty bytes when the file cannot be opened, so a missing
// file fails the byte comparisons instead of stopping the test.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Seed 8 with this name has two separate systems, planets and moons.
struct Opened {
    // The whole flow runs in the constructor, so every test starts with a shown results window and
    // its diagram; diagram stays null if the Diagram click made no DiagramWindow child.
    Opened() : driver(8) {
        driver.accept(QStringLiteral("Kalora"));
        results = driver.proceed();
        click(results, "Diagram");
        diagram = results->findChild<DiagramWindow*>();
    }
    // The chooser answers with path and filter without showing a dialog; [=] copies both into the
    // lambda, so they stay valid after save returns.
    void save(const QString& path, const QString& filter) {
        diagram->setSaveChooser([=](QWidget*, const QString&, const QStringList&) {
            return std::optional<SaveChoice>({path, filter});
        });
        click(diagram, "SavePicture");
    }

    Driver driver;
    ResultsWindow* results = nullptr;
    DiagramWindow* diagram = nullptr;
};

// Depth-first and pre-order: a group is tested before its children, so the shallowest first planet
// in order wins; gives nullptr when there is none, and the pointer is only valid while the scene
// lives.
const Group* firstPlanet(const std::vector<Group>& groups) {
    for (const Group& g : groups) {
        if (g.kind == GroupKind::planet) return &g;
        if (const Group* inner = firstPlanet(g.children)) return inner;
    }
    return nullptr;
}

// Calls f on every Text shape, a group's own shapes before those of its children, recursing to any
// depth.
void eachText(const std::vector<Group>& groups, const std::function<void(const Text&)>& f) {
    for (const Group& g : groups) {
        for (const Shape& s : g.shapes) {
            if (const Text* t = std::get_if<Text>(&s)) f(*t);
        }
        eachText(g.children, f);
    }
}

}  // namespace

class DiagramWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void theButtonSitsLeftOfSave();
    void opensDrawnForTheSystemOnScreen();
    void aBodyTellsItsValues();
    void picturesFollowTheChoice_data();
    void picturesFollowTheChoice();
    void aFailedSaveReportsWhyAndKeepsTheOldFile();
    void measuredTextIsNeverNarrowerThanDrawn();
    void measuredScriptsAreNeverNarrowerThanDrawn();
    void printPrintsThePaperLayoutOnOnePage();
    void aShortenedNameShowsWholeInItsTooltip();
};

// Diagram and Save As… join the row left of the described buttons, which keep
// their places; the seed line runs up to them.
void DiagramWindowTest::theButtonSitsLeftOfSave() {
    Opened o;
    // The three described buttons keep these exact pixel places; the loop then checks the new ones
    // against them.
    const QRect save = control(o.results, "Save")->geometry();
    QCOMPARE(save, QRect(456, 519, 75, 25));
    QCOMPARE(control(o.results, "Print")->geometry().x(), 543);
    QCOMPARE(control(o.results, "Cancel")->geometry().x(), 632);
    const char* row[] = {"Seed", "Diagram", "SaveAs", "Save"};
    // Each pair left to right must not overlap. Seed is only ever the left partner, so its top and
    // font are not compared. The i > 1 guard skips Diagram's size, so only Save As and Save are
    // held to Save's size.
    for (std::size_t i = 1; i < std::size(row); ++i) {
        const QRect left = control(o.results, row[i - 1])->geometry();
        const QRect right = control(o.results, row[i])->geometry();
        QVERIFY2(left.right() < right.left(), row[i]);
        QCOMPARE(right.y(), save.y());
        QCOMPARE(control(o.results, row[i])->font(), control(o.results, "Save")->font());
        if (i > 1) QCOMPARE(right.size(), save.size());
    }
}

void DiagramWindowTest::opensDrawnForTheSystemOnScreen() {
    Opened o;
    QVERIFY(o.diagram && o.diagram->isVisible());
    // The window must draw exactly the scene the standalone SVG writer makes for the same
    // generation.
    QCOMPARE(writesvg(o.diagram->scene()), systemsvg(o.results->generation()));
    o.diagram->resize(1000, 560);  // resizable: the picture follows the window
    // Every second pixel in each direction is sampled; more than 100 distinct colours shows the
    // view drew more than a flat background, and a failure prints the count.
    const QImage shot = control(o.diagram, "DiagramView")->grab().toImage();
    QSet<QRgb> seen;
    for (int y = 0; y < shot.height(); y += 2)
        for (int x = 0; x < shot.width(); x += 2) seen.insert(shot.pixel(x, y));
    QVERIFY2(seen.size() > 100, qPrintable(QString::number(seen.size())));
    // Set ORRINTH_SHOTS to a folder to keep the picture.
    const QString folder = qEnvironmentVariable("ORRINTH_SHOTS");
    // The screenshot is written only when the variable names a folder, so normal runs leave no
    // files.
    if (!folder.isEmpty())
        o.diagram->grab().save(QDir(folder).filePath(QStringLiteral("diagram-window.png")));
}

void DiagramWindowTest::aBodyTellsItsValues() {
    Opened o;
    const Group* planet = firstPlanet(o.diagram->scene().groups);
    QVERIFY(planet);
    // The disc's centre, from the scene into the view's pixels.
    const Circle* disc = nullptr;
    for (const Shape& s : planet->shapes) {
        // Only the first Circle is kept: once disc is set, later shapes leave it alone.
        if (!disc) disc = std::get_if<Circle>(&s);
    }
    QVERIFY(disc);
    auto* view = control(o.diagram, "DiagramView");
    const Scene& scene = o.diagram->scene();
    // The smaller ratio fits the whole scene and the offset centres it. For a view of 800 by 400
    // and a scene of 400 by 100, scale is min(2, 4) = 2 and the offset is (0, 100).
    const double scale = std::min(view->width() / scene.width, view->height() / scene.height);
    const QPointF offset((view->width() - scene.width * scale) / 2,
                         (view->height() - scene.height * scale) / 2);
    const QPoint at = (QPointF(disc->cx, disc->cy) * scale + offset).toPoint();
    // Sending the ToolTip help event straight to the view shows the tip without moving a mouse;
    // QToolTip::text then reads back what it shows.
    QHelpEvent help(QEvent::ToolTip, at, view->mapToGlobal(at));
    QCoreApplication::sendEvent(view, &help);
    const QString tip = QToolTip::text();
    // The tip must name the planet and carry each of the six value labels; a failure reports the
    // missing key.
    QVERIFY2(tip.contains(QString::fromUtf8(planet->title)), qPrintable(tip));
    for (const char* key : {"Planetary Class: ", "Orbital Distance: ", "Mass: ", "Surface Temp: ",
                            "Atmosphere: ", "Life: "})
        QVERIFY2(tip.contains(QLatin1String(key)), key);
}

void DiagramWindowTest::picturesFollowTheChoice_data() {
    // typed is the name given to the chooser, filter the chosen type, written the one file
    // expected, and png whether its bytes must be a PNG.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("png");
    QTest::newRow("proposed name, SVG")
        << "SystemDiagram" << svgFilter() << "SystemDiagram.svg" << false;
    QTest::newRow("proposed name, PNG")
        << "SystemDiagram" << pngFilter() << "SystemDiagram.png" << true;
    // An existing .PNG or .svg ending, in any case, decides the format over the filter and is kept
    // as typed; "map.v2" is no picture ending, so the filter's .png is appended.
    QTest::newRow(".PNG kept under SVG filter") << "map.PNG" << svgFilter() << "map.PNG" << true;
    QTest::newRow(".svg kept under PNG filter") << "map.svg" << pngFilter() << "map.svg" << false;
    QTest::newRow("other dot") << "map.v2" << pngFilter() << "map.v2.png" << true;
}

void DiagramWindowTest::picturesFollowTheChoice() {
    QFETCH(QString, typed);
    QFETCH(QString, filter);
    QFETCH(QString, written);
    QFETCH(bool, png);
    QTemporaryDir dir;
    Opened o;
    o.save(dir.filePath(typed), filter);
    // Exactly one file may be left, under the expected name, so no second or temporary file
    // remains.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{written});
    const QByteArray bytes = fileBytes(dir.filePath(written));
    if (!png) {
        QCOMPARE(bytes, QByteArray::fromStdString(systemsvg(o.results->generation())));
        return;
    }
    const QImage image = QImage::fromData(bytes, "PNG");
    const Scene& scene = o.diagram->scene();
    // PNGs are written at twice the scene size, so a 500 by 280 scene gives 1000 by 560. Pixel (4,
    // 4) near the corner must be the scene's background colour.
    QCOMPARE(image.size(), QSize(qRound(scene.width * 2), qRound(scene.height * 2)));
    QCOMPARE(image.pixel(4, 4), QColor::fromRgb(static_cast<QRgb>(scene.background.rgb)).rgb());
}

void DiagramWindowTest::aFailedSaveReportsWhyAndKeepsTheOldFile() {
    QTemporaryDir dir;
    const QString old = dir.filePath(QStringLiteral("SystemDiagram.svg"));
    {
        QFile file(old);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("the old picture");
    }
    Opened o;
    // The old file's path is used as a folder, so writing inside it must fail with ENOTDIR.
    o.save(old + QStringLiteral("/SystemDiagram"), pngFilter());
    auto* box = o.diagram->findChild<QMessageBox*>();
    // The message box must carry the system's text for that error, and the diagram window must
    // stay open.
    QVERIFY(box && box->isVisible());
    QVERIFY2(box->text().contains(QString::fromLocal8Bit(std::strerror(ENOTDIR))),
             qPrintable(box->text()));
    QVERIFY(o.diagram->isVisible());
    // The old file keeps its bytes and stays the folder's only entry, so a failed save leaves
    // nothing behind.
    QCOMPARE(fileBytes(old), QByteArray("the old picture"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 1);
}

// The layout measures text without a font engine; the face drawn must never be
// wider, or a cut name would still overflow its panel.
void DiagramWindowTest::measuredTextIsNeverNarrowerThanDrawn() {
    // The checks below hold only for this face, so the test first makes sure the scene font
    // resolves to it.
    QCOMPARE(QFontInfo(sceneFont(12, false)).family(), QStringLiteral("DejaVu Sans"));
    std::vector<Generation> systems;
    // The texts come from every extreme case plus seeds 1 to 40.
    for (const ExtremeCase& c : extremecases()) systems.push_back(c.make());
    for (std::uint64_t seed = 1; seed <= 40; ++seed) systems.push_back(generated(seed));
    for (const Generation& s : systems) {
        eachText(systemscene(s).groups, [](const Text& t) {
            const double drawn = QFontMetricsF(sceneFont(t.size, t.bold))
                                     .horizontalAdvance(QString::fromUtf8(t.text));
            // Drawn width may exceed the measured one by at most half a pixel of rounding; wider
            // measuring is allowed.
            QVERIFY2(drawn <= textwidth(t.text, t.size, t.bold) + 0.5,
                     qPrintable(QString::fromUtf8(t.text) +
                                QStringLiteral(": %1 drawn, %2 measured")
                                    .arg(drawn)
                                    .arg(textwidth(t.text, t.size, t.bold))));
        });
    }
}

// Text of any script: the face's own, or what Qt falls back to.
void DiagramWindowTest::measuredScriptsAreNeverNarrowerThanDrawn() {
    // Latin, Cyrillic and Greek, CJK and Hangul, Arabic and Hebrew, Devanagari,
    // combining marks and emoji, the widest characters.
    const char* samples[] = {
        "\xC3\x86r\xC3\xB8 \xC3\x9F\xC3\xA9\xC3\xB1 \xC5\x81\xC3\xB3"
        "d\xC5\xBA",
        "\xD0\x96\xD0\xA9\xD0\xAE\xD0\xA8 \xCE\xA9\xCE\xA8\xCE\xA6",
        "\xE6\x98\x9F\xE7\xB3\xBB \xED\x95\x9C\xEA\xB8\x80 \xEF\xBC\xA1\xEF\xBC\xB7",
        "\xD8\xA7\xD9\x84\xD9\x86\xD8\xAC\xD9\x85 \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D",
        "\xE0\xA4\xA8\xE0\xA4\xBF\xE0\xA4\xB9\xE0\xA4\xBE\xE0\xA4\xB0",
        "e\xCC\x81\xCC\x81 \xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9 "
        "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA",
        "\xE2\xB8\xBB \xEF\xB7\xBD WWW@@@",
    };
    // Each sample is checked at size 16 in both weights against the same half-pixel margin.
    for (const char* sample : samples) {
        for (const bool bold : {false, true}) {
            const double drawn =
                QFontMetricsF(sceneFont(16, bold)).horizontalAdvance(QString::fromUtf8(sample));
            QVERIFY2(
                drawn <= textwidth(sample, 16, bold) + 0.5,
                qPrintable(QString::fromUtf8(sample) + QStringLiteral(": %1 drawn, %2 measured")
                                                           .arg(drawn)
                                                           .arg(textwidth(sample, 16, bold))));
        }
    }
}

void DiagramWindowTest::printPrintsThePaperLayoutOnOnePage() {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("diagram.pdf"));
    Opened o;
    bool asked = false;
    // The runner skips the real dialog: it points the printer at a PDF in the temporary folder and
    // returns true as if the user pressed Print.
    o.diagram->setPrintRunner([&](QPrintDialog& dialog) {
        asked = true;
        dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog.printer()->setOutputFileName(pdf);
        return true;
    });
    click(o.diagram, "PrintPicture");
    QVERIFY(asked);
    QProcess text;
    // pdftotext must be installed; "-" sends the text to standard output.
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished() && text.exitCode() == 0);
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    // pdftotext ends each page with a form feed, so exactly one means a single page; the paper
    // layout's "sizes not to scale" note must be in the text.
    QCOMPARE(printed.count(QLatin1Char('\f')), 1);
    QVERIFY2(printed.contains(QStringLiteral("sizes not to scale")), qPrintable(printed));
}

void DiagramWindowTest::aShortenedNameShowsWholeInItsTooltip() {
    const Generation s = extremecases()[4].make();  // a 300-character name
    // The window is built straight from the generation with an empty second argument, without a
    // results window.
    DiagramWindow window(s, {});
    window.show();
    const Scene& scene = window.scene();
    const Text* cut = nullptr;
    for (const Shape& shape : scene.groups.front().shapes) {
        const Text* t = std::get_if<Text>(&shape);
        // The first Text of the first group that holds an ellipsis is the shortened name.
        if (!cut && t && t->text.find("\u2026") != std::string::npos) cut = t;
    }
    QVERIFY(cut);
    auto* view = control(&window, "DiagramView");
    const double scale = std::min(view->width() / scene.width, view->height() / scene.height);
    const QPointF offset((view->width() - scene.width * scale) / 2,
                         (view->height() - scene.height * scale) / 2);
    // The point lies 20 units right of the text's x and 5 above its y, inside the drawn name, and
    // is mapped with the same fit-and-centre scale.
    const QPoint at = (QPointF(cut->x + 20, cut->y - 5) * scale + offset).toPoint();
    QHelpEvent help(QEvent::ToolTip, at, view->mapToGlobal(at));
    QCoreApplication::sendEvent(view, &help);
    // The tip is the whole system type, HTML-escaped, so the full 300 characters show unshortened.
    QCOMPARE(QToolTip::text(), QString::fromUtf8(s.summary.systype).toHtmlEscaped());
}

QTEST_MAIN(DiagramWindowTest)
#include "diagramwindow_test.moc"
