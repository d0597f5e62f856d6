// The map window's booklet: saved as a PDF, or printed.
#include <QApplication>
#include <QPageRanges>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>

#include "ui/bookletfile.h"
#include "ui/fileerror.h"
#include "ui/folders.h"
#include "ui/mapprint.h"
#include "ui/mapwindow.h"
#include "ui/safewrite.h"

namespace orrinth {

namespace {

// More than a sector's booklet holds: the dialog cannot know the count
// before the booklet is drawn.
constexpr int kMostPages = 99999;

// A sector's booklet takes some seconds: the mouse says so at once, the
// progress with its Cancel once the wait looks long.
struct Busy {
    Busy(QWidget* parent, const QString& doing, int parts)
        : progress(doing, QStringLiteral("Cancel"), 0, parts, parent) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        progress.setWindowModality(Qt::WindowModal);
    }
    ~Busy() { QApplication::restoreOverrideCursor(); }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
    QProgressDialog progress;
};

}  // namespace

void MapWindow::saveBooklet() {
    const std::optional<ChosenFile> chosen =
        confirmedFile(this, rawPath(bookletName(map_.request)), {bookletFilter()}, chooser_,
                      replaceAsker_, [](const SaveChoice& c) { return withPdfEnding(c.path); });
    if (!chosen) return;
    const BookletWrite written = [&] {
        Busy busy(this, QStringLiteral("Making the booklet\u2026"), bookletParts(map_));
        return writeBooklet(chosen->path, map_, localPaper(), shownOn(busy.progress));
    }();
    if (written.outcome == BookletWrite::Outcome::failed) {
        showFileError(this, QStringLiteral("The booklet could not be saved to %1."), chosen->path,
                      written.reason);
    } else if (written.outcome == BookletWrite::Outcome::written) {
        rememberFolder(FileKind::map, chosen->path);
    }
}

void MapWindow::print() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(1, kMostPages);
    settlePrintDialog(dialog, bookletName(map_.request));
    if (!printRunner_(dialog)) return;
    const QPageRanges wanted =
        printer.printRange() == QPrinter::PageRange ? printer.pageRanges() : QPageRanges();
    {
        Busy busy(this, QStringLiteral("Printing the booklet\u2026"), bookletParts(map_));
        printBooklet(map_, printer, wanted, shownOn(busy.progress));
    }
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        rememberFolder(FileKind::map, rawPath(printer.outputFileName()));
}

}  // namespace orrinth
