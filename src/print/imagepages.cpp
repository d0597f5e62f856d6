#include "print/imagepages.h"

#include <cmath>

namespace orrinth {

ImagePages::ImagePages(PaperSize paper, double dotsperinch, Take take)
    : paper_(paper),
      scale_(dotsperinch / 72),
      take_(std::move(take)),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32,
                                          static_cast<int>(std::ceil(paper.width * scale_)),
                                          static_cast<int>(std::ceil(paper.height * scale_)))),
      cr_(cairo_create(surface_)) {
    blank();
}

ImagePages::~ImagePages() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void ImagePages::blank() {
    cairo_identity_matrix(cr_);
    cairo_reset_clip(cr_);
    cairo_set_source_rgb(cr_, 1, 1, 1);
    cairo_paint(cr_);
    cairo_scale(cr_, scale_, scale_);
}

bool ImagePages::endpage() {
    cairo_surface_flush(surface_);
    const bool more =
        cairo_status(cr_) == CAIRO_STATUS_SUCCESS &&
        take_({cairo_image_surface_get_data(surface_), cairo_image_surface_get_width(surface_),
               cairo_image_surface_get_height(surface_), cairo_image_surface_get_stride(surface_),
               page_});
    ++page_;
    blank();
    return more;
}

}  // namespace orrinth
