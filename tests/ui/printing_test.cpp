#include <QCheckBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include "ui/uidriver.h"

using namespace orrinth;
using namespace orrinth::test;

namespace {

constexpr int kMarkers = 400;

QString marker(int n) {
    return QStringLiteral("Marker %1").arg(n, 3, 10, QLatin1Char('0'));
}

// The PDF's text, pages separated by form feeds.
QString pdftext(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished() || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Where each of the PDF's words `word` starts, in order.
QList<double> wordstarts(const QString& pdf, const QString& word) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished() || process.exitCode() != 0) return {};
    const QRegularExpression box(
        QStringLiteral("xMin=\"([0-9.]+)\"[^>]*>%1</word>").arg(QRegularExpression::escape(word)));
    QList<double> out;
    auto matches = box.globalMatch(QString::fromUtf8(process.readAllStandardOutput()));
    while (matches.hasNext()) out << matches.next().captured(1).toDouble();
    return out;
}

// A results window whose first box holds enough typed lines for several pages.
struct Printout {
    Printout() : driver(4242) {
        driver.accept(QStringLiteral("Rigel"));
        results = driver.proceed();
        QStringList lines;
        for (int n = 1; n <= kMarkers; ++n) lines << marker(n);
        control<QTextEdit>(results, "RichEdit1")->setPlainText(lines.join(QLatin1Char('\n')));
    }
    Driver driver;
    ResultsWindow* results = nullptr;
};

}  // namespace

class PrintingTest : public QObject {
    Q_OBJECT
  private slots:
    void theDialogOffersPagesOneToTen();
    void thePrintoutHoldsTheReadoutInTheChosenRange_data();
    void thePrintoutHoldsTheReadoutInTheChosenRange();
    void starLinesKeepTheirColumnsUnderAHeadingWithPageNumbers_data();
    void starLinesKeepTheirColumnsUnderAHeadingWithPageNumbers();
    void theDiagramIsTheLastPageWhileTicked_data();
    void theDiagramIsTheLastPageWhileTicked();
};

void PrintingTest::theDialogOffersPagesOneToTen() {
    Printout printout;
    bool shown = false;
    printout.results->setPrintRunner([&](QPrintDialog& dialog) {
        shown = true;
        [&] {
            QVERIFY(dialog.testOption(QAbstractPrintDialog::PrintPageRange));
            QCOMPARE(dialog.minPage(), 1);
            QCOMPARE(dialog.maxPage(), 10);
            QCOMPARE(dialog.fromPage(), 1);
            QCOMPARE(dialog.toPage(), 10);
            QCOMPARE(dialog.printer()->docName(), QString());  // the job has no title
        }();
        return false;
    });
    click(printout.results, "Print");
    QVERIFY(shown);
}

void PrintingTest::thePrintoutHoldsTheReadoutInTheChosenRange_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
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
        if (from > 0) {
            printer->setPrintRange(QPrinter::PageRange);
            printer->setFromTo(from, to);
        }
        return true;
    });
    click(printout.results, "Print");

    const QString text = pdftext(pdf);
    QStringList pages = text.split(QLatin1Char('\f'));
    if (pages.last().trimmed().isEmpty()) pages.removeLast();
    const QString stellar = control<QTextEdit>(printout.results, "systemdetails")->toPlainText();
    const QString firstline = stellar.section(QLatin1Char('\n'), 0, 0).simplified();
    if (from == 0) {
        QVERIFY2(pages.size() >= 4, qPrintable(QString::number(pages.size())));
        QVERIFY(pages.first().simplified().contains(firstline.left(40)));
        QVERIFY(text.contains(marker(1)));
        QVERIFY(text.contains(marker(kMarkers)));
        QVERIFY(text.contains(QStringLiteral("Rigel")));
    } else {
        QCOMPARE(pages.size(), to - from + 1);
        QVERIFY(!text.contains(marker(1)));
        QVERIFY(!text.contains(marker(kMarkers)));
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

    const QString text = pdftext(pdf);
    QStringList starlines;
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (line.contains(QStringLiteral("star, details:"))) starlines << line;
    QCOMPARE(starlines.size(), results->generation().sys.numstars);
    for (qsizetype k = 0; k < starlines.size(); ++k) {
        if (k == 3 && !aligned) continue;
        QVERIFY2(starlines[k].contains(QStringLiteral("billion years")), qPrintable(starlines[k]));
    }
    if (aligned) {
        // Stars A to C (D's line is spaced): each column starts at one place.
        for (const char* field : {"Brightness:", "Age:"}) {
            const QList<double> at = wordstarts(pdf, QLatin1String(field)).mid(0, 3);
            QCOMPARE(at.size(), 3);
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
        if (!box || !box->isChecked()) return false;
        box->setChecked(ticked);
        dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog.printer()->setOutputFileName(pdf);
        return true;
    });
    click(results, "Print");
    QStringList pages = pdftext(pdf).split(QLatin1Char('\f'));
    if (pages.last().trimmed().isEmpty()) pages.removeLast();
    QVERIFY(!pages.isEmpty());
    QCOMPARE(pages.last().contains(QStringLiteral("sizes not to scale")), ticked);
    QVERIFY(pages.last().contains(QStringLiteral("Page %1 of %1").arg(pages.size())));
}

QTEST_MAIN(PrintingTest)
#include "printing_test.moc"
