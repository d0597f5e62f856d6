#include "print/pdfdocument.h"

#include <stdexcept>

namespace orrinth {

namespace {

// No exception may pass through cairo's C frames: a failed allocation becomes
// cairo's own error, which finish() reports.
cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
    try {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    } catch (...) {
        return CAIRO_STATUS_NO_MEMORY;
    }
}

}  // namespace

PdfDocument::PdfDocument(PaperSize paper, const std::string& title)
    : paper_(paper),
      surface_(cairo_pdf_surface_create_for_stream(append, &bytes_, paper.width, paper.height)),
      cr_(cairo_create(surface_)) {
    cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_TITLE, title.c_str());
    // A creation date would make every run's bytes differ.
    cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATE_DATE, "");
}

PdfDocument::~PdfDocument() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

bool PdfDocument::endpage() {
    cairo_show_page(cr_);
    ++page_;
    return cairo_status(cr_) == CAIRO_STATUS_SUCCESS;
}

int PdfDocument::bookmark(int parent, const std::string& title) {
    const std::string to = "page=" + std::to_string(page_);
    // Closed: a sector's hundreds of hexes under their subsectors, not all at once.
    return cairo_pdf_surface_add_outline(surface_, parent, title.c_str(), to.c_str(),
                                         static_cast<cairo_pdf_outline_flags_t>(0));
}

std::string PdfDocument::takebytes() {
    std::string taken;
    taken.swap(bytes_);
    return taken;
}

void PdfDocument::finish() {
    cairo_status_t status = cairo_status(cr_);
    cairo_surface_finish(surface_);
    if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface_);
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(std::string("the PDF could not be made: ") +
                                 cairo_status_to_string(status));
}

}  // namespace orrinth
