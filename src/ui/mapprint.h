#pragma once

#include <vector>

#include "print/paper.h"
#include "region/regionmap.h"
#include "ui/bookletprogress.h"

class QPageRanges;
class QPrinter;

namespace orrinth {

// Letter on a printer set to Letter, A4 on any other.
Paper printerPaper(const QPrinter& printer);

// The booklet's pages in `wanted` (none: every one) on the printer as one
// job, each drawn at the printer's resolution (300 dpi at most) and filling
// its paper, so the booklet keeps its own margins. Drawing stops after the
// last page wanted, or when `going` says so. The booklet's numbers of the
// pages printed.
std::vector<int> printBooklet(const RegionMap& map, QPrinter& printer, const QPageRanges& wanted,
                              const BookletGoing& going = {});

}  // namespace orrinth
