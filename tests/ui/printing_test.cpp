#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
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

QTEST_MAIN(PrintingTest)
#include "printing_test.moc"
