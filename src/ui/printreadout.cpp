#include "ui/printreadout.h"

#include <memory>

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

namespace orrinth {

namespace {

constexpr double kMarginInches = 0.75;

bool chosen(const QPrinter& printer, int page) {
    if (printer.printRange() != QPrinter::PageRange) return true;
    const QPageRanges ranges = printer.pageRanges();
    return ranges.isEmpty() || ranges.contains(page);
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

void printdocument(const QTextDocument& document, QPrinter& printer) {
    const std::unique_ptr<QTextDocument> doc(document.clone());
    doc->documentLayout()->setPaintDevice(&printer);
    // The margin is kept outside the document: its own margins are in screen units.
    const qreal margin = kMarginInches * printer.resolution();
    const QSizeF page =
        printer.pageRect(QPrinter::DevicePixel).size() - QSizeF(2 * margin, 2 * margin);
    doc->setPageSize(page);

    QPainter painter;
    for (int number = 1; number <= doc->pageCount(); ++number) {
        if (!chosen(printer, number)) continue;
        if (!painter.isActive()) {
            if (!painter.begin(&printer)) return;
        } else {
            printer.newPage();
        }
        const QRectF view(0, (number - 1) * page.height(), page.width(), page.height());
        painter.save();
        painter.translate(margin, margin - view.top());
        doc->drawContents(&painter, view);
        painter.restore();
    }
}

}  // namespace orrinth
