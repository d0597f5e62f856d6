/*
 * Provides the booklet save dialog's file type, proposed name and paper, and writes a booklet as a
 * PDF streamed into a FileOutput. WatchedPages sits between the PdfDocument and drawbooklet, so
 * after each page the bytes cairo has made so far are written and the caller's BookletGoing is
 * asked whether to go on. The output's finish reports any failure that was not reported earlier.
 */
#include "ui/bookletfile.h"

#include <stdexcept>

#include <QDir>
#include <QLocale>

#include "files/fileoutput.h"
#include "mapfile/booklet.h"
#include "print/pdfdocument.h"
#include "region/hexgrid.h"
#include "region/mapnames.h"
#include "ui/folders.h"

namespace orrinth {

namespace {

BookletWrite failed(const WriteFailure& failure) {
    return {BookletWrite::Outcome::failed, QString::fromLocal8Bit(reasonof(failure))};
}

}  // namespace

QString bookletFilter() {
    return QStringLiteral("PDF booklet (*.pdf)");
}

// The name joins the map shape's name and the seed, so seed 42 gives SHAPE-seed42-booklet.pdf in
// the map kind's start folder.
QString bookletName(const MapRequest& map) {
    const std::string_view size = mapshape(map.size).name;
    return QDir(startFolder(FileKind::map))
        .filePath(QStringLiteral("%1-seed%2-booklet.pdf")
                      .arg(QLatin1String(size.data(), static_cast<qsizetype>(size.size())))
                      .arg(map.seed));
}

QString withPdfEnding(const QString& path) {
    if (path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) return path;
    return path + QStringLiteral(".pdf");
}

Paper localPaper() {
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? Paper::letter
                                                                              : Paper::a4;
}

BookletWrite writeBooklet(const std::string& path, const RegionMap& map, Paper paper,
                          const BookletGoing& going) {
    LeftoverSweep sweep;
    WriteFailure failure;
    // A window must not wait for a FIFO's reader.
    const std::unique_ptr<FileOutput> out =
        openoutput(path, sweep, failure, TempFile::unnamedwherepossible, FifoReader::required);
    if (!out) return failed(failure);
    PdfDocument doc(papersize(paper), maptitle(map));
    // Each page goes to the file as cairo writes it: a sector's is large.
    bool stopped = false;
    // A false return ends drawing, either because the output has failed or because going asked to
    // stop.
    WatchedPages pages(doc, bookletParts(map), [&](int done, int parts) {
        out->write(doc.takebytes());
        stopped = going && !going(done, parts);
        return out->ok() && !stopped;
    });
    // Only a stop that going asked for is reported as stopped; a drawing ended by a write error
    // falls through, so that out->finish reports that failure.
    if (!drawbooklet(map, pages) && stopped) return {BookletWrite::Outcome::stopped, {}};
    // doc.finish and its closing bytes are skipped once the output has failed.
    if (out->ok()) {
        try {
            doc.finish();
        } catch (const std::runtime_error& error) {
            return {BookletWrite::Outcome::failed, QString::fromUtf8(error.what())};
        }
        out->write(doc.takebytes());
    }
    if (!out->finish(failure)) return failed(failure);
    return {};
}

}  // namespace orrinth
