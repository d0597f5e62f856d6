#include "ui/mapprint.h"

#include <algorithm>
#include <memory>

#include <cairo-pdf.h>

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

using FontOptions = std::unique_ptr<cairo_font_options_t, decltype(&cairo_font_options_destroy)>;

// A PDF's, which neither hint nor round: cairo keeps some of them to itself.
FontOptions pdfFontOptions() {
    FontOptions options(cairo_font_options_create(), &cairo_font_options_destroy);
    cairo_surface_t* pdf = cairo_pdf_surface_create_for_stream(nullptr, nullptr, 1, 1);
    cairo_surface_get_font_options(pdf, options.get());
    cairo_surface_destroy(pdf);
    return options;
}

// The booklet drawn as the PDF is, in points on a surface that hints no text,
// then painted onto the printer's image: drawn straight onto the image, in its
// pixels, text would break into lines and pages elsewhere at each resolution.
class AsInThePdf final : public PageTarget {
  public:
    explicit AsInThePdf(ImagePages& images) : images_(images), fonts_(pdfFontOptions()) { begin(); }
    ~AsInThePdf() override { end(); }
    AsInThePdf(const AsInThePdf&) = delete;
    AsInThePdf& operator=(const AsInThePdf&) = delete;

    PaperSize paper() const override { return images_.paper(); }
    cairo_t* cr() override { return cr_; }
    int page() const override { return images_.page(); }
    bool endpage() override {
        cairo_t* image = images_.cr();
        cairo_save(image);
        cairo_set_source_surface(image, recording_, 0, 0);
        cairo_paint(image);
        cairo_restore(image);
        end();
        begin();
        return images_.endpage();
    }

  private:
    void begin() {
        const cairo_rectangle_t sheet{0, 0, paper().width, paper().height};
        recording_ = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &sheet);
        cr_ = cairo_create(recording_);
        cairo_set_font_options(cr_, fonts_.get());
    }
    void end() {
        cairo_destroy(cr_);
        cairo_surface_destroy(recording_);
    }

    ImagePages& images_;
    FontOptions fonts_;
    cairo_surface_t* recording_ = nullptr;
    cairo_t* cr_ = nullptr;
};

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
    AsInThePdf drawn(images);
    WatchedPages pages(drawn, bookletParts(map), going);
    drawbooklet(map, pages);
    return printed;
}

}  // namespace orrinth
