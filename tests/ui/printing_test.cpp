/*
 * Drives a results window's Print button and checks the PDF it produces. Each test installs a
 * print runner that gets the QPrintDialog the window would show, inspects or sets its options,
 * sends the output to a PDF in a temporary folder and returns whether printing goes ahead. The PDF
 * is then read back through the pdftotext command, either as laid-out text split into pages at
 * form feeds or as word boxes whose x positions show column alignment. Printout builds the window
 * and can fill its first box with numbered marker lines so the readout runs over several pages.
 */
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include "ui/diagramwindow.h"
#include "ui/folders.h"
#include "ui/uidriver.h"

using namespace orrinth;
using namespace orrinth::test;

namespace {

// Marker lines typed by Printout; enough to push the readout over several pages, which the range
// test counts on having at least four.
constexpr int kMarkers = 400;

QString marker(int n) {
    // Zero-padded to three digits: marker(7) is "Marker 007" and marker(400) is "Marker 400", so
    // marker(1) never turns up as a substring of another marker.
    return QStringLiteral("Marker %1").arg(n, 3, 10, QLatin1Char('0'));
}

// The PDF's text, pages separated by form feeds.
QString pdfText(const QString& pdf) {
    // -layout keeps the columns' spacing, and "-" sends the text to standard output rather than to
    // a file.
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // A start failure, a timeout of waitForFinished's default wait, or a nonzero exit all give an
    // empty string, which the callers see as a PDF with no pages.
    if (!process.waitForFinished() || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Where each of the PDF's words `word` starts, in order.
QList<double> wordStarts(const QString& pdf, const QString& word) {
    QProcess process;
    // -bbox writes every word as a word element whose xMin attribute is the word's left edge.
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished() || process.exitCode() != 0) return {};
    // The word is escaped so its characters match literally, and [^>]* keeps the match inside one
    // tag, so one word's xMin is never paired with another word's text.
    const QRegularExpression box(
        QStringLiteral("xMin=\"([0-9.]+)\"[^>]*>%1</word>").arg(QRegularExpression::escape(word)));
    // The matches follow document order, so the first three starts belong to the first three
    // occurrences of the word.
    QList<double> out;
    auto matches = box.globalMatch(QString::fromUtf8(process.readAllStandardOutput()));
    while (matches.hasNext()) out << matches.next().captured(1).toDouble();
    return out;
}

// The PDF's pages, by their text.
QStringList pdfPages(const QString& pdf) {
    // The text ends with a form feed, so splitting leaves an empty last piece, which is dropped;
    // an empty text splits into one empty piece and comes back as an empty list.
    QStringList pages = pdfText(pdf).split(QLatin1Char('\f'));
    if (pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// A results window, its first box holding enough typed lines for several
// pages when `typed`.
struct Printout {
    // typed defaults to true; the printing-to-a-file test passes false to get the window with only
    // its generated text.
    explicit Printout(bool typed = true) : driver(4242) {
        driver.accept(QStringLiteral("Rigel"));
        results = driver.proceed();
        if (!typed) return;
        QStringList lines;
        for (int n = 1; n <= kMarkers; ++n) lines << marker(n);
        // Replaces whatever RichEdit1 held with "Marker 001" through "Marker 400", one per line.
        control<QTextEdit>(results, "RichEdit1")->setPlainText(lines.join(QLatin1Char('\n')));
    }
    Driver driver;
    // Owned by the driver's windows; valid only while this Printout lives.
    ResultsWindow* results = nullptr;
};

}  // namespace

class PrintingTest : public QObject {
    Q_OBJECT
  private slots:
    void theDialogOffersEveryPage_data();
    void theDialogOffersEveryPage();
    void printingToAFileProposesTheSystemsName_data();
    void printingToAFileProposesTheSystemsName();
    void thePrintoutHoldsTheReadoutInTheChosenRange_data();
    void thePrintoutHoldsTheReadoutInTheChosenRange();
    void starLinesKeepTheirColumnsUnderAHeadingWithPageNumbers_data();
    void starLinesKeepTheirColumnsUnderAHeadingWithPageNumbers();
    void theDiagramIsTheLastPageWhileTicked_data();
    void theDiagramIsTheLastPageWhileTicked();
};

// pages holds a fixed count to expect, or 0 to check only that the PDF has as many pages as the
// dialog offered.
void PrintingTest::theDialogOffersEveryPage_data() {
    QTest::addColumn<bool>("typed");
    QTest::addColumn<int>("pages");  // 0: as many as print
    QTest::newRow("seed 1356, fifteen pages") << false << 15;
    QTest::newRow("four hundred typed lines") << true << 0;
}

// The range runs to the last page printed, the diagram's included, and is
// preset to all of them.
void PrintingTest::theDialogOffersEveryPage() {
    QFETCH(bool, typed);
    QFETCH(int, pages);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("readout.pdf"));
    ResultsWindow* results = nullptr;
    // Only one of these is filled. Each keeps its driver, and so the results window, alive until
    // the test ends.
    std::optional<Printout> printout;
    std::optional<Driver> seeded;
    if (typed) {
        printout.emplace();
        results = printout->results;
    } else {
        SeedStart start;  // the name rolled on the seed, as orrinth-gen --seed 1356 rolls it
        start.seed = 1356;
        seeded.emplace(1356);
        seeded->main.openSeeded(start);
        results = seeded->results;
        QVERIFY(results);
    }
    int offered = 0;
    // The runner is called in place of showing the dialog; returning true prints with the dialog's
    // settings.
    results->setPrintRunner([&](QPrintDialog& dialog) {
        // QVERIFY and QCOMPARE use a bare return on failure, which cannot compile inside the
        // runner because it returns bool. The inner void lambda gives them somewhere to return
        // from, so a failed check is recorded and the PDF is still set up.
        [&] {
            QVERIFY(dialog.testOption(QAbstractPrintDialog::PrintPageRange));
            QCOMPARE(dialog.minPage(), 1);
            QCOMPARE(dialog.fromPage(), 1);
            QCOMPARE(dialog.toPage(), dialog.maxPage());
            QCOMPARE(dialog.printer()->docName(), QString());  // the job has no title
        }();
        // Remembers the last page offered so the page count of the PDF can be checked against it
        // after printing.
        offered = dialog.maxPage();
        dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog.printer()->setOutputFileName(pdf);
        return true;
    });
    click(results, "Print");
    // The seeded row must offer exactly 15 pages; the typed row only has to print as many pages as
    // it offered.
    if (pages > 0) QCOMPARE(offered, pages);
    QCOMPARE(pdfPages(pdf).size(), offered);
}

void PrintingTest::printingToAFileProposesTheSystemsName_data() {
    QTest::addColumn<bool>("diagram");
    QTest::newRow("readout") << false;
    QTest::newRow("diagram") << true;
}

// In the readouts' last folder, not print.pdf in the home folder; a printed
// file's folder is the next one's.
void PrintingTest::printingToAFileProposesTheSystemsName() {
    QFETCH(bool, diagram);
    QTemporaryDir dir;
    // Records a file in the temporary folder as the last readout, so its folder is the one the
    // first proposal should start in.
    rememberFolder(FileKind::readout, utf8(dir.filePath(QStringLiteral("SystemReadout.txt"))));
    Printout printout(false);
    QWidget* window = printout.results;
    if (diagram) {
        click(printout.results, "Diagram");
        // The Diagram button opens a DiagramWindow as a child of the results window.
        window = printout.results->findChild<DiagramWindow*>();
    }
    QStringList proposed;
    const PrintRunner runner = [&](QPrintDialog& dialog) {
        // The dialog is shown only so its filename field holds the name it proposes, then it is
        // hidden again before the runner returns.
        dialog.show();
        proposed << control<QLineEdit>(&dialog, "filename")->text();
        dialog.hide();
        dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog.printer()->setOutputFileName(dir.filePath(QStringLiteral("sub/p.pdf")));
        // The first call prints to sub/p.pdf; the second only records its proposal and cancels.
        return proposed.size() == 1;
    };
    // sub has to exist before the first print writes into it.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    if (diagram) {
        static_cast<DiagramWindow*>(window)->setPrintRunner(runner);
        click(window, "PrintPicture");
        click(window, "PrintPicture");
    } else {
        printout.results->setPrintRunner(runner);
        click(window, "Print");
        click(window, "Print");
    }
    // The first proposal sits in the remembered folder. The second sits in sub, the folder the
    // first print went to, so a diagram of Rigel is proposed first as "Rigel diagram.pdf" and then
    // as "sub/Rigel diagram.pdf".
    const QString name =
        diagram ? QStringLiteral("Rigel diagram.pdf") : QStringLiteral("Rigel.pdf");
    QCOMPARE(proposed,
             QStringList({dir.filePath(name), dir.filePath(QStringLiteral("sub/") + name)}));
}

void PrintingTest::thePrintoutHoldsTheReadoutInTheChosenRange_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // A from of 0 leaves the printer's range untouched, so every page prints.
    QTest::newRow("all pages") << 0 << 0;
    QTest::newRow("page 2 only") << 2 << 2;
    QTest::newRow("pages 2 to 3") << 2 << 3;
}

void PrintingTest::thePrintoutHoldsTheReadoutInTheChosenRange() {
    QFETCH(int, from);
    QFETCH(int, to);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("readout.pdf"));
    Printout printout;
    printout.results->setPrintRunner([&](QPrintDialog& dialog) {
        QPrinter* printer = dialog.printer();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        // setFromTo only takes effect together with the PageRange print range.
        if (from > 0) {
            printer->setPrintRange(QPrinter::PageRange);
            printer->setFromTo(from, to);
        }
        return true;
    });
    click(printout.results, "Print");

    const QString text = pdfText(pdf);
    QStringList pages = text.split(QLatin1Char('\f'));
    if (pages.last().trimmed().isEmpty()) pages.removeLast();
    const QString stellar = control<QTextEdit>(printout.results, "systemdetails")->toPlainText();
    // Only the first 40 characters of the readout's first line are compared, with whitespace
    // collapsed on both sides, because the layout spacing in the PDF's text differs from the box's
    // own.
    const QString firstline = stellar.section(QLatin1Char('\n'), 0, 0).simplified();
    if (from == 0) {
        QVERIFY2(pages.size() >= 4, qPrintable(QString::number(pages.size())));
        QVERIFY(pages.first().simplified().contains(firstline.left(40)));
        QVERIFY(text.contains(marker(1)));
        QVERIFY(text.contains(marker(kMarkers)));
        QVERIFY(text.contains(QStringLiteral("Rigel")));
    } else {
        // Pages 2 to 3 print two pages, and page 2 alone prints one.
        QCOMPARE(pages.size(), to - from + 1);
        QVERIFY(!text.contains(marker(1)));
        QVERIFY(!text.contains(marker(kMarkers)));
        // Because of the zero padding, "Marker 1" matches only markers 100 to 199, so some of the
        // typed lines must fall inside the printed range.
        QVERIFY(text.contains(QStringLiteral("Marker 1")));
    }
}

void PrintingTest::starLinesKeepTheirColumnsUnderAHeadingWithPageNumbers_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("aligned");
    QTest::newRow("short name: columns under each other") << QStringLiteral("Sol") << true;
    // Star D's line is spaced, not tabbed: with this name it is too long for the
    // page whatever the stops.
    QTest::newRow("longer name: even stops") << QStringLiteral("Betelgeuse") << false;
}

// Tab stops on paper: each star's line stays one line, its columns under those
// of the other stars when the widest of each fit the page.
void PrintingTest::starLinesKeepTheirColumnsUnderAHeadingWithPageNumbers() {
    QFETCH(QString, name);
    QFETCH(bool, aligned);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("stars.pdf"));
    Driver driver(48);  // four stars
    driver.accept(name);
    ResultsWindow* results = driver.proceed();
    results->setPrintRunner([&](QPrintDialog& dialog) {
        dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog.printer()->setOutputFileName(pdf);
        return true;
    });
    click(results, "Print");

    const QString text = pdfText(pdf);
    QStringList starlines;
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (line.contains(QStringLiteral("star, details:"))) starlines << line;
    QCOMPARE(starlines.size(), results->generation().sys.numstars);
    for (qsizetype k = 0; k < starlines.size(); ++k) {
        // In the unaligned row the fourth star's line is exempt from the check below.
        if (k == 3 && !aligned) continue;
        QVERIFY2(starlines[k].contains(QStringLiteral("billion years")), qPrintable(starlines[k]));
    }
    if (aligned) {
        // Stars A to C (D's line is spaced): each column starts at one place.
        for (const char* field : {"Brightness:", "Age:"}) {
            // Only the first three occurrences are compared; the fourth star's line is spaced
            // rather than tabbed, so its columns are not expected to line up.
            const QList<double> at = wordStarts(pdf, QLatin1String(field)).mid(0, 3);
            QCOMPARE(at.size(), 3);
            // The starts are compared exactly, so the three columns must land on the same x
            // position in the PDF.
            QVERIFY2(at[0] == at[1] && at[1] == at[2], field);
        }
    }
    QStringList pages = text.split(QLatin1Char('\f'));
    if (pages.last().trimmed().isEmpty()) pages.removeLast();
    for (int n = 1; n <= pages.size(); ++n) {
        const QStringList lines = pages[n - 1].trimmed().split(QLatin1Char('\n'));
        // (pdftotext also reports the clipped sliver of a line from the page before)
        QVERIFY(lines.mid(0, 2)
                    .join(QLatin1Char(' '))
                    .contains(name + QStringLiteral(" System Readout")));
        // The footer counts from 1; with three pages the second one ends "Page 2 of 3".
        QCOMPARE(lines.last().trimmed(), QStringLiteral("Page %1 of %2").arg(n).arg(pages.size()));
    }
}

void PrintingTest::theDiagramIsTheLastPageWhileTicked_data() {
    QTest::addColumn<bool>("ticked");
    QTest::newRow("ticked, as the dialog opens") << true;
    QTest::newRow("unticked") << false;
}

void PrintingTest::theDiagramIsTheLastPageWhileTicked() {
    QFETCH(bool, ticked);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("readout.pdf"));
    Driver driver(4242);
    driver.accept(QStringLiteral("Rigel"));
    ResultsWindow* results = driver.proceed();
    results->setPrintRunner([&](QPrintDialog& dialog) {
        auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("PrintDiagram"));
        // Cancelling when the box is missing or unticked leaves no PDF, so pages comes back empty
        // and the check below fails. This is how the test requires the box to be ticked as the
        // dialog opens.
        if (!box || !box->isChecked()) return false;
        box->setChecked(ticked);
        dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog.printer()->setOutputFileName(pdf);
        return true;
    });
    click(results, "Print");
    QStringList pages = pdfText(pdf).split(QLatin1Char('\f'));
    if (pages.last().trimmed().isEmpty()) pages.removeLast();
    QVERIFY(!pages.isEmpty());
    // Only the diagram's page carries this caption, so the last page has it only while the box
    // stays ticked.
    QCOMPARE(pages.last().contains(QStringLiteral("sizes not to scale")), ticked);
    // Both placeholders take the page count, so a five-page printout must end on "Page 5 of 5",
    // with the diagram's page counted in.
    QVERIFY(pages.last().contains(QStringLiteral("Page %1 of %1").arg(pages.size())));
}

QTEST_MAIN(PrintingTest)
#include "printing_test.moc"
