#pragma once

#include <string>

#include <cairo.h>

#include "print/paper.h"

namespace orrinth {

// Where pages are drawn, one after another: a PDF document, or images for a
// printer. The drawing is the same for both, so a printout is the PDF's pages.
class PageTarget {
  public:
    virtual ~PageTarget() = default;
    virtual PaperSize paper() const = 0;
    // The page being drawn, in points from its top left corner.
    virtual cairo_t* cr() = 0;
    // The page is done; the next one starts blank. False: no more are wanted.
    virtual bool endpage() = 0;
    // The number of the page being drawn, from 1.
    virtual int page() const = 0;
    // A bookmark to the page being drawn under `parent` (0: the top level),
    // where the target keeps an outline. Its id, for bookmarks under it.
    virtual int bookmark(int parent, const std::string& title) {
        (void)parent;
        (void)title;
        return 0;
    }
};

}  // namespace orrinth
