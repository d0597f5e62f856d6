#pragma once

#include "print/paper.h"

namespace orrinth {

// Where a page's parts go, in points, as the desktop prints the readout: half an
// inch of margin all round, the heading in a band at the top and the page number
// in one at the foot, each a line and a half of the text's font.
struct PageFrame {
    PaperSize paper;
    double margin = 36;
    double band = 0;
    double textwidth() const { return paper.width - 2 * margin; }
    double textheight() const { return paper.height - 2 * margin - 2 * band; }
    double texttop() const { return margin + band; }
};

}  // namespace orrinth
