#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <pango/pangocairo.h>

#include "print/pageframe.h"

namespace orrinth {

// The readout's text as the desktop lays it out for print: its font, tab stops
// that keep each star's columns on one line, wrapped to the page's text width
// and cut into pages between whole lines. The first page's text may start
// `firstoffset` points lower, below what the page shows above it.
class ReadoutPages {
  public:
    ReadoutPages(cairo_t* cr, std::string_view text, PaperSize paper, double firstoffset = 0);
    ~ReadoutPages();
    ReadoutPages(const ReadoutPages&) = delete;
    ReadoutPages& operator=(const ReadoutPages&) = delete;

    const PageFrame& frame() const { return frame_; }
    int pages() const { return pages_; }
    // The text of page `page` (from 0), then its heading and "Page N of M".
    void drawtext(cairo_t* cr, int page) const;
    void drawbands(cairo_t* cr, const std::string& heading, int number, int of) const;
    void drawbands(cairo_t* cr, const std::string& heading, const std::string& foot) const;

  private:
    struct Line {
        PangoLayoutLine* line;
        int page;
        double baseline;  // points below its page's text top
    };
    // One context for every layout of the pages: each new one looks the font up again.
    PangoContext* context_;
    std::vector<PangoLayout*> layouts_;
    PageFrame frame_;
    double firstoffset_;
    std::vector<Line> lines_;
    int pages_ = 1;
};

// The frame of a page of the readout on `paper`: its bands a line and a half
// of the readout's font.
PageFrame readoutframe(cairo_t* cr, PaperSize paper);

// A layout of `cr` whose sizes are points, in the readout's font.
PangoLayout* readoutlayout(cairo_t* cr, bool bold = false);
// The same in `context` (readoutcontext()'s), which its layouts share.
PangoLayout* readoutlayout(PangoContext* context, bool bold = false);
PangoContext* readoutcontext(cairo_t* cr);

}  // namespace orrinth
