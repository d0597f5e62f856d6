#include "ui/printreadout.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QTextOption>

namespace orrinth {

namespace {

constexpr double kMarginInches = 0.75;
// Heading above the text and page number below it, each a line and a half.
constexpr double kBandLines = 1.5;

bool chosen(const QPrinter& printer, int page) {
    if (printer.printRange() != QPrinter::PageRange) return true;
    const QPageRanges ranges = printer.pageRanges();
    return ranges.isEmpty() || ranges.contains(page);
}

// Each tab column as wide as its widest entry, so every star's line keeps its
// columns ("Colour", "Brightness", "Mass", "Age") on one line. Columns too wide
// for the page fall back to even stops of eight characters.
void settabstops(QTextDocument& doc, QPaintDevice& device, qreal pagewidth) {
    const QFontMetricsF metrics(doc.defaultFont(), &device);
    std::vector<qreal> widths;
    qreal lastfield = 0;
    for (const QString& line : doc.toPlainText().split(QLatin1Char('\n'))) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() < 2) continue;
        widths.resize(std::max(widths.size(), static_cast<std::size_t>(fields.size() - 1)));
        for (qsizetype i = 0; i + 1 < fields.size(); ++i) {
            auto& w = widths[static_cast<std::size_t>(i)];
            w = std::max(w, metrics.horizontalAdvance(fields[i]));
        }
        lastfield = std::max(lastfield, metrics.horizontalAdvance(fields.last()));
    }
    const qreal gap = metrics.horizontalAdvance(QStringLiteral("  "));
    QList<QTextOption::Tab> tabs;
    qreal x = 0;
    for (const qreal w : widths) {
        x += w + gap;
        tabs << QTextOption::Tab(x, QTextOption::LeftTab);
    }
    QTextOption option = doc.defaultTextOption();
    if (x + lastfield <= pagewidth)
        option.setTabs(tabs);
    else
        option.setTabStopDistance(8 * metrics.averageCharWidth());
    doc.setDefaultTextOption(option);
}

}  // namespace

PrintRunner execprintdialog() {
    return [](QPrintDialog& dialog) { return dialog.exec() == QDialog::Accepted; };
}

void prepareprintdialog(QPrintDialog& dialog) {
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(1, 10);
    dialog.setFromTo(1, 10);
}

void printdocument(const QTextDocument& document, QPrinter& printer, const QString& heading) {
    const std::unique_ptr<QTextDocument> doc(document.clone());
    doc->documentLayout()->setPaintDevice(&printer);
    // The margin is kept outside the document: its own margins are in screen units.
    const qreal margin = kMarginInches * printer.resolution();
    const QFont font = doc->defaultFont();
    const qreal band = kBandLines * QFontMetricsF(font, &printer).height();
    const QRectF paper = printer.pageRect(QPrinter::DevicePixel);
    const QSizeF page(paper.width() - 2 * margin, paper.height() - 2 * margin - 2 * band);
    settabstops(*doc, printer, page.width());
    doc->setPageSize(page);

    const int pages = doc->pageCount();
    QPainter painter;
    for (int number = 1; number <= pages; ++number) {
        if (!chosen(printer, number)) continue;
        if (!painter.isActive()) {
            if (!painter.begin(&printer)) return;
        } else {
            printer.newPage();
        }
        painter.setFont(font);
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

        const QRectF view(0, (number - 1) * page.height(), page.width(), page.height());
        painter.save();
        painter.translate(margin, margin + band - view.top());
        doc->drawContents(&painter, view);
        painter.restore();
    }
}

}  // namespace orrinth
