/*
 * Counts a booklet's parts and reports its progress: WatchedPages counts each bookmark as a part
 * begun and asks BookletGoing after each page, and shownOn feeds a QProgressDialog.
 */
#include "ui/bookletprogress.h"

#include <algorithm>

#include <QProgressDialog>

#include "region/playersmap.h"

namespace orrinth {

// One cover, plus kSubsectorLetters pages for a sector, plus one for each hex that showswhole
// accepts.
int bookletParts(const RegionMap& map) {
    const auto sheets = std::count_if(map.hexes.begin(), map.hexes.end(), [&](const HexSummary& h) {
        return showswhole(map, h.site.hex);
    });
    return 1 + (map.request.size == MapSize::sector ? kSubsectorLetters : 0) +
           static_cast<int>(sheets);
}

bool WatchedPages::endpage() {
    const bool more = inner_.endpage();
    // done_ is capped at parts_, so the callback never sees more done than parts.
    return (!going_ || going_(std::min(done_, parts_), parts_)) && more;
}

int WatchedPages::bookmark(int parent, const std::string& title) {
    ++done_;
    return inner_.bookmark(parent, title);
}

BookletGoing shownOn(QProgressDialog& progress) {
    return [&progress](int done, int parts) {
        progress.setMaximum(parts);
        // Modal, it lets Cancel be pressed while the booklet is drawn.
        progress.setValue(std::min(done, parts - 1));
        return !progress.wasCanceled();
    };
}

}  // namespace orrinth
