#include "ui/printreadout.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <QVBoxLayout>

#include "diagram/scene.h"
#include "ui/scenepainter.h"

namespace orrinth {

namespace {

// Half an inch: a star's line, tabbed into columns, just fits an A4 or Letter page.
constexpr double kMarginInches = 0.5;
// Heading above the text and page number below it, each a line and a half.
constexpr double kBandLines = 1.5;

bool chosen(const QPrinter& printer, int page) {
    if (printer.printRange() != QPrinter::PageRange) return true;
    const QPageRanges ranges = printer.pageRanges();
    return ranges.isEmpty() || ranges.contains(page);
}

// Qt scales tab positions by the paint device's resolution over the screen's,
// so they are given in screen units.
qreal tabunit(const QPaintDevice& device) {
    int screendpi = 100;
    if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi))
        screendpi = 96;
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        screendpi = qRound(screen->logicalDotsPerInchY());
    return qreal(device.logicalDpiY()) / screendpi;
}

// The widths of the fields of every line that holds tabs.
using Fields = std::vector<qreal>;

// Measured as the document lays text out on the device: font metrics alone
// come out narrower than the laid-out line.
qreal laidwidth(const QString& text, const QFont& font, QPaintDevice& device) {
    QTextLayout layout(text, font, &device);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return line.naturalTextWidth();
}

std::vector<Fields> tabbedlines(const QTextDocument& doc, QPaintDevice& device) {
    std::vector<Fields> out;
    for (const QString& line : doc.toPlainText().split(QLatin1Char('\n'))) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() < 2) continue;
        Fields widths;
        for (const QString& field : fields)
            widths.push_back(laidwidth(field, doc.defaultFont(), device));
        out.push_back(std::move(widths));
    }
    return out;
}

// How many lines with tabs the document breaks in two, laid out as it is now.
int brokenlines(const QTextDocument& doc) {
    doc.documentLayout()->documentSize();  // lays out the whole document
    int broken = 0;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (block.text().contains(QLatin1Char('\t')) && block.layout()->lineCount() > 1) ++broken;
    }
    return broken;
}

// Tab stops that keep every star's line ("Colour", "Brightness", "Mass", "Age")
// on one line with its columns: each column as wide as its widest entry when
// that keeps the lines whole, else the widest even stops that break fewest.
void settabstops(QTextDocument& doc, QPaintDevice& device) {
    const std::vector<Fields> lines = tabbedlines(doc, device);
    if (lines.empty()) return;
    Fields columns;
    for (const Fields& line : lines) {
        columns.resize(std::max(columns.size(), line.size()));
        for (std::size_t i = 0; i < line.size(); ++i) columns[i] = std::max(columns[i], line[i]);
    }
    const qreal gap = laidwidth(QStringLiteral("nn"), doc.defaultFont(), device);
    const qreal unit = tabunit(device);
    QList<QTextOption::Tab> tabs;
    qreal x = 0;
    for (std::size_t i = 0; i + 1 < columns.size(); ++i) {
        x += columns[i] + gap;
        tabs << QTextOption::Tab(x / unit, QTextOption::LeftTab);
    }
    QTextOption option = doc.defaultTextOption();
    option.setTabs(tabs);
    doc.setDefaultTextOption(option);
    if (brokenlines(doc) == 0) return;

    option.setTabs({});
    int fewest = std::numeric_limits<int>::max();
    qreal best = 0;
    const qreal width = doc.pageSize().width();
    for (int stops = 4; stops <= 32 && fewest > 0; ++stops) {
        option.setTabStopDistance(width / stops / unit);
        doc.setDefaultTextOption(option);
        if (const int broken = brokenlines(doc); broken < fewest) {
            fewest = broken;
            best = option.tabStopDistance();
        }
    }
    option.setTabStopDistance(best);
    doc.setDefaultTextOption(option);
}

// The page between bands `band` high at its top and foot for a picture, with the
// text's margins where they leave the picture its printed width, narrower ones
// where they would not.
QRectF picturearea(const QPrinter& printer, qreal band, const Scene& scene) {
    const QRectF paper = printer.pageRect(QPrinter::DevicePixel);
    const qreal dpi = printer.resolution();
    const qreal wanted = scene.widthmm / 25.4 * dpi;
    const qreal side = std::clamp((paper.width() - wanted) / 2, 0.0, kMarginInches * dpi);
    const qreal margin = kMarginInches * dpi;
    return {side, margin + band, paper.width() - 2 * side, paper.height() - 2 * margin - 2 * band};
}

}  // namespace

PrintRunner execprintdialog() {
    return [](QPrintDialog& dialog) { return dialog.exec() == QDialog::Accepted; };
}

void prepareprintdialog(QPrintDialog& dialog) {
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(1, 10);
    dialog.setFromTo(1, 10);
    auto* tab = new QWidget(&dialog);
    tab->setWindowTitle(QStringLiteral("Diagram"));
    auto* box = new QCheckBox(QStringLiteral("Orbit diagram as the last page"), tab);
    box->setObjectName(QStringLiteral("PrintDiagram"));
    box->setChecked(true);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(box);
    layout->addStretch();
    dialog.setOptionTabs({tab});
}

bool diagramchosen(const QPrintDialog& dialog) {
    const auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("PrintDiagram"));
    return box && box->isChecked();
}

void paintpicture(QPainter& painter, const QRectF& area, double dpi, const Scene& scene) {
    if (scene.width <= 0 || scene.height <= 0) return;
    const double printed = scene.widthmm > 0 ? scene.widthmm / 25.4 * dpi / scene.width : 1e9;
    const double scale =
        std::min({printed, area.width() / scene.width, area.height() / scene.height});
    painter.save();
    painter.translate(area.left() + (area.width() - scene.width * scale) / 2, area.top());
    painter.scale(scale, scale);
    paintscene(painter, scene);
    painter.restore();
}

void printpicture(const Scene& scene, QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) return;
    paintpicture(painter, picturearea(printer, 0, scene), printer.resolution(), scene);
}

void printdocument(const QTextDocument& document, QPrinter& printer, const QString& heading,
                   const Scene* diagram) {
    const std::unique_ptr<QTextDocument> doc(document.clone());
    doc->documentLayout()->setPaintDevice(&printer);
    // The margin is kept outside the document: its own margins are in screen units.
    const qreal margin = kMarginInches * printer.resolution();
    const QFont font = doc->defaultFont();
    const qreal band = kBandLines * QFontMetricsF(font, &printer).height();
    const QRectF paper = printer.pageRect(QPrinter::DevicePixel);
    const QSizeF page(paper.width() - 2 * margin, paper.height() - 2 * margin - 2 * band);
    doc->setPageSize(page);
    settabstops(*doc, printer);

    const int textpages = doc->pageCount();
    const int pages = textpages + (diagram ? 1 : 0);
    QPainter painter;
    for (int number = 1; number <= pages; ++number) {
        if (!chosen(printer, number)) continue;
        if (!painter.isActive()) {
            if (!painter.begin(&printer)) return;
        } else {
            printer.newPage();
        }
        const QRectF top(margin, margin, page.width(), band);
        QFont bold = font;
        bold.setBold(true);
        painter.setFont(bold);
        painter.drawText(
            top, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
            QFontMetricsF(bold, &printer).elidedText(heading, Qt::ElideMiddle, page.width()));
        painter.setFont(font);
        const QRectF bottom(margin, margin + band + page.height(), page.width(), band);
        painter.drawText(bottom, Qt::AlignHCenter | Qt::AlignBottom,
                         QStringLiteral("Page %1 of %2").arg(number).arg(pages));

        if (number > textpages) {
            paintpicture(painter, picturearea(printer, band, *diagram), printer.resolution(),
                         *diagram);
            continue;
        }
        const QRectF view(0, (number - 1) * page.height(), page.width(), page.height());
        painter.save();
        painter.translate(margin, margin + band - view.top());
        doc->drawContents(&painter, view);
        painter.restore();
    }
}

}  // namespace orrinth
