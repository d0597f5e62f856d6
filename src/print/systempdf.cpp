#include "print/systempdf.h"

#include <stdexcept>

#include <cairo-pdf.h>

#include "flow/diagramof.h"
#include "flow/generation.h"
#include "print/diagrampage.h"
#include "print/readoutpages.h"
#include "readout/fillup.h"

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

// Owns the surface and its context.
class PdfDocument {
  public:
    PdfDocument(std::string& out, PaperSize paper)
        : surface_(cairo_pdf_surface_create_for_stream(append, &out, paper.width, paper.height)),
          cr_(cairo_create(surface_)) {}
    ~PdfDocument() {
        cairo_destroy(cr_);
        cairo_surface_destroy(surface_);
    }
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    cairo_t* cr() const { return cr_; }
    void metadata(cairo_pdf_metadata_t key, const std::string& value) {
        cairo_pdf_surface_set_metadata(surface_, key, value.c_str());
    }
    void finish() {
        cairo_status_t status = cairo_status(cr_);
        cairo_surface_finish(surface_);
        if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface_);
        if (status != CAIRO_STATUS_SUCCESS)
            throw std::runtime_error(std::string("the PDF could not be made: ") +
                                     cairo_status_to_string(status));
    }

  private:
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

}  // namespace

std::string systempdf(const Generation& g, const NumFormat& fmt, Paper paper,
                      DiagramLayout layout) {
    std::string out;
    {
        PdfDocument doc(out, papersize(paper));
        const std::string heading = g.starname + " System Readout";
        doc.metadata(CAIRO_PDF_METADATA_TITLE, heading);
        // A creation date would make every run's bytes differ.
        doc.metadata(CAIRO_PDF_METADATA_CREATE_DATE, "");
        cairo_t* cr = doc.cr();
        const ReadoutPages text(cr, combinedtext(g.texts), papersize(paper));
        const int pages = text.pages() + 1;
        for (int page = 0; page < text.pages(); ++page) {
            text.drawbands(cr, heading, page + 1, pages);
            text.drawtext(cr, page);
            cairo_show_page(cr);
        }
        text.drawbands(cr, heading, pages, pages);
        drawdiagram(cr, systemscene(g, fmt, layout), text.frame());
        cairo_show_page(cr);
        doc.finish();
    }
    return out;
}

}  // namespace orrinth
