#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <pango/pangocairo.h>

#include "print/pageframe.h"

namespace orrinth {

// The readout's text as the desktop lays it out for print: its font, tab stops
// that keep each star's columns on one line, wrapped to the page's text width
// and cut into pages between whole lines.
class ReadoutPages {
  public:
    ReadoutPages(cairo_t* cr, std::string_view text, PaperSize paper);
    ~ReadoutPages();
    ReadoutPages(const ReadoutPages&) = delete;
    ReadoutPages& operator=(const ReadoutPages&) = delete;

    const PageFrame& frame() const { return frame_; }
    int pages() const { return pages_; }
    // The text of page `page` (from 0), then its heading and "Page N of M".
    void drawtext(cairo_t* cr, int page) const;
    void drawbands(cairo_t* cr, const std::string& heading, int number, int of) const;

  private:
    struct Line {
        PangoLayoutLine* line;
        int page;
        double baseline;  // points below its page's text top
    };
    PangoLayout* layout_;
    PageFrame frame_;
    std::vector<Line> lines_;
    int pages_ = 1;
};

// A layout of `cr` whose sizes are points, in the readout's font.
PangoLayout* readoutlayout(cairo_t* cr, bool bold = false);

}  // namespace orrinth
