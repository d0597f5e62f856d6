#pragma once

#include <functional>

#include "print/pagetarget.h"
#include "region/regionmap.h"

class QProgressDialog;

namespace orrinth {

// After each page of a booklet: `done` of its `parts` (the cover, a sector's
// subsector pages, a sheet per hex shown whole) begun. False: stop.
using BookletGoing = std::function<bool(int done, int parts)>;

int bookletParts(const RegionMap& map);

// The pages of a booklet on their way to `inner`, `going` asked after each.
// The booklet outlines every part as it begins it, so the outline's entries
// count the parts, on a target that keeps no outline too.
class WatchedPages final : public PageTarget {
  public:
    WatchedPages(PageTarget& inner, int parts, BookletGoing going)
        : inner_(inner), parts_(parts), going_(std::move(going)) {}

    PaperSize paper() const override { return inner_.paper(); }
    cairo_t* cr() override { return inner_.cr(); }
    bool endpage() override;
    int page() const override { return inner_.page(); }
    int bookmark(int parent, const std::string& title) override;

  private:
    PageTarget& inner_;
    int parts_;
    int done_ = 0;
    BookletGoing going_;
};

// `progress` kept up with a booklet; false once its Cancel is pressed.
BookletGoing shownOn(QProgressDialog& progress);

}  // namespace orrinth
