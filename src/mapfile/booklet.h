#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "flow/generation.h"
#include "mapfile/mapwriters.h"
#include "print/pagetarget.h"
#include "print/paper.h"
#include "region/regionmap.h"

namespace orrinth {

// A map's booklet, to print and take to the table: a cover with the whole map
// fitted to the page; on a sector a page for each subsector at the size a
// subsector map prints; then a sheet for each occupied hex in the order of the
// hex numbers (its summary, its diagram in the print layout, its readout),
// which the players' booklet has only for the hexes they have been to. Hexes
// on the map pages link to their sheets, and the outline lists every
// subsector and hex.
class Booklet {
  public:
    // `map` with every hex's summary.
    Booklet(const RegionMap& map, PageTarget& target);
    // The cover and the subsectors' pages. False: the target wants no more.
    bool front();
    // Hex `i`'s sheet, whose system is `g`.
    bool sheet(std::size_t i, const Generation& g);

  private:
    int parentof(Hex hex) const;

    const RegionMap& map_;
    PageTarget& target_;
    std::array<int, kSubsectorLetters> subsectors_{};  // their bookmarks
    int cover_ = 0;
};

// The booklet as a PDF on `paper` (map/orrinth-gen --format pdf): bytes handed
// on page by page, on one thread, as cairo writes them.
std::unique_ptr<MapWriter> mapbooklet(RegionMap& map, Paper paper);

// Every page of the map's booklet onto `target`, its systems made one by one.
// False when the target wanted no more.
bool drawbooklet(const RegionMap& map, PageTarget& target);

}  // namespace orrinth
