#pragma once

#include <functional>

#include "print/pagetarget.h"

namespace orrinth {

// A finished page as pixels: 32-bit premultiplied ARGB in native byte order,
// rows `stride` bytes apart.
struct PageImage {
    const unsigned char* data;
    int width;
    int height;
    int stride;
    int page;  // from 1
};

// Pages drawn as images, one at a time, for a printer: each is handed to
// `take` when done, which says whether to go on. A page is drawn in points
// with a PDF's font options and only then turned into pixels, so its lines and
// pages break exactly where the PDF's do at any resolution (text laid out in
// pixels would be hinted into other widths). Only one page is held.
class ImagePages final : public PageTarget {
  public:
    using Take = std::function<bool(const PageImage&)>;
    ImagePages(PaperSize paper, double dotsperinch, Take take);
    ~ImagePages() override;
    ImagePages(const ImagePages&) = delete;
    ImagePages& operator=(const ImagePages&) = delete;

    PaperSize paper() const override { return paper_; }
    cairo_t* cr() override { return cr_; }
    bool endpage() override;
    int page() const override { return page_; }

  private:
    void begin();
    void end();

    PaperSize paper_;
    double scale_;
    Take take_;
    cairo_font_options_t* fonts_;
    cairo_surface_t* image_;
    cairo_surface_t* recording_ = nullptr;
    cairo_t* cr_ = nullptr;
    int page_ = 1;
};

}  // namespace orrinth
