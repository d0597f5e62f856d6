/*
 * Records each page in points on a cairo recording surface, then at endpage paints it onto one
 * reused ARGB image at the printer's resolution and hands the pixels to take. begin opens a
 * recording and its context, and end closes them. The constructor and each endpage call begin, and
 * the destructor calls end, so a page is open from construction to destruction.
 */
#include "print/imagepages.h"

#include <cmath>

#include <cairo-pdf.h>

namespace orrinth {

namespace {

// A PDF's font options, which neither hint nor round glyph positions; cairo
// keeps some of them to itself, so they are read off a PDF surface of its own.
cairo_font_options_t* pdffontoptions() {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_surface_t* pdf = cairo_pdf_surface_create_for_stream(nullptr, nullptr, 1, 1);
    cairo_surface_get_font_options(pdf, options);
    cairo_surface_destroy(pdf);
    return options;
}

}  // namespace

// Pixel sizes round up: 595 points at 300 dots per inch is 595 × 300/72 ≈ 2479.2, which gives 2480
// pixels.
ImagePages::ImagePages(PaperSize paper, double dotsperinch, Take take)
    : paper_(paper),
      scale_(dotsperinch / 72),
      take_(std::move(take)),
      fonts_(pdffontoptions()),
      image_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32,
                                        static_cast<int>(std::ceil(paper.width * scale_)),
                                        static_cast<int>(std::ceil(paper.height * scale_)))) {
    begin();
}

ImagePages::~ImagePages() {
    end();
    cairo_surface_destroy(image_);
    cairo_font_options_destroy(fonts_);
}

void ImagePages::begin() {
    const cairo_rectangle_t sheet{0, 0, paper_.width, paper_.height};
    recording_ = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &sheet);
    cr_ = cairo_create(recording_);
    cairo_set_font_options(cr_, fonts_);
}

void ImagePages::end() {
    cairo_destroy(cr_);
    cairo_surface_destroy(recording_);
}

bool ImagePages::endpage() {
    cairo_t* image = cairo_create(image_);
    // The same image serves every page, so it is painted white first to clear the previous page.
    cairo_set_source_rgb(image, 1, 1, 1);
    cairo_paint(image);
    cairo_scale(image, scale_, scale_);
    cairo_set_source_surface(image, recording_, 0, 0);
    cairo_paint(image);
    // If drawing failed, take is not called and endpage returns false.
    const bool drawn =
        cairo_status(image) == CAIRO_STATUS_SUCCESS && cairo_status(cr_) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(image);
    cairo_surface_flush(image_);
    const bool more =
        drawn && take_({cairo_image_surface_get_data(image_), cairo_image_surface_get_width(image_),
                        cairo_image_surface_get_height(image_),
                        cairo_image_surface_get_stride(image_), page_});
    // The next page starts even when take asked to stop.
    ++page_;
    end();
    begin();
    return more;
}

}  // namespace orrinth
