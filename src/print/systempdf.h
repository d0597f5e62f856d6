#pragma once

#include <string>

#include "core/numformat.h"
#include "diagram/layout.h"
#include "print/paper.h"

namespace orrinth {

struct Generation;

// A PDF of one system as the desktop prints it: the readout on pages headed
// "<star> System Readout" with "Page N of M" at their foot, then the orbit
// diagram (in the print layout unless told otherwise) on a page of its own. Vectors and embedded
// fonts only, and the same bytes for the same system on every run (no dates).
// Throws std::runtime_error when cairo cannot make the document.
std::string systempdf(const Generation& g, const NumFormat& fmt, Paper paper,
                      DiagramLayout layout = DiagramLayout::print);

}  // namespace orrinth
