#pragma once

#include <cairo.h>

#include "diagram/scene.h"
#include "print/pageframe.h"

namespace orrinth {

// The diagram on a page of its own between the heading and page-number bands,
// at its printed width where it fits, else as large as the page allows, as the
// desktop prints it. Drawn from its SVG by librsvg, so the page shows exactly
// the picture files' shapes and keeps the labels as text.
void drawdiagram(cairo_t* cr, const Scene& scene, const PageFrame& frame);

}  // namespace orrinth
