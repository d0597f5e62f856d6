#pragma once

#include <string>

#include <cairo-pdf.h>

#include "print/pagetarget.h"

namespace orrinth {

// A PDF being written. cairo streams it out as each page ends, into bytes the
// owner takes with takebytes(), so a long document need not be held.
class PdfDocument final : public PageTarget {
  public:
    PdfDocument(PaperSize paper, const std::string& title);
    ~PdfDocument() override;
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    PaperSize paper() const override { return paper_; }
    cairo_t* cr() override { return cr_; }
    bool endpage() override;
    int page() const override { return page_; }
    int bookmark(int parent, const std::string& title) override;

    // What cairo has written since the last call.
    std::string takebytes();
    // Writes the rest (fonts, outline, cross references). Throws
    // std::runtime_error when cairo could not make the document.
    void finish();

  private:
    std::string bytes_;
    PaperSize paper_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
    int page_ = 1;
};

}  // namespace orrinth
