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
// `take` when done, which says whether to go on. Only one page is held.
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
    void blank();

    PaperSize paper_;
    double scale_;
    Take take_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
    int page_ = 1;
};

}  // namespace orrinth
