#include "ui/mapprint.h"

#include <algorithm>

#include <QImage>
#include <QPageRanges>
#include <QPainter>
#include <QPrinter>

#include "mapfile/booklet.h"
#include "print/imagepages.h"

namespace orrinth {

namespace {

// Finer than a page's lines need; more only makes a job slower and larger.
constexpr double kMostDotsPerInch = 300;

// The page as large as the paper allows, upright and centred on paper of
// another shape.
void paintPage(QPainter& painter, const QRectF& paper, const PageImage& page) {
    // Every page starts painted white, so it has no transparency to carry.
    const QImage image(page.data, page.width, page.height, page.stride, QImage::Format_RGB32);
    const double scale = std::min(paper.width() / page.width, paper.height() / page.height);
    const QSizeF size(page.width * scale, page.height * scale);
    const QPointF corner(paper.left() + (paper.width() - size.width()) / 2,
                         paper.top() + (paper.height() - size.height()) / 2);
    painter.drawImage(QRectF(corner, size), image);
}

}  // namespace

Paper printerPaper(const QPrinter& printer) {
    return printer.pageLayout().pageSize().id() == QPageSize::Letter ? Paper::letter : Paper::a4;
}

std::vector<int> printBooklet(const RegionMap& map, QPrinter& printer, const QPageRanges& wanted,
                              const BookletGoing& going) {
    printer.setFullPage(true);
    const QRectF paper = printer.pageLayout().fullRectPixels(printer.resolution());
    const double dpi = std::min<double>(printer.resolution(), kMostDotsPerInch);
    const int last = wanted.isEmpty() ? 0 : wanted.lastPage();
    QPainter painter;
    std::vector<int> printed;
    ImagePages images(papersize(printerPaper(printer)), dpi, [&](const PageImage& page) {
        if (wanted.isEmpty() || wanted.contains(page.page)) {
            if (printed.empty() ? !painter.begin(&printer) : !printer.newPage()) return false;
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            paintPage(painter, paper, page);
            printed.push_back(page.page);
        }
        return page.page != last;
    });
    WatchedPages pages(images, bookletParts(map), going);
    drawbooklet(map, pages);
    return printed;
}

}  // namespace orrinth
