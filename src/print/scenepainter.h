#pragma once

#include <cairo.h>

#include "diagram/scene.h"
#include "print/diagrampage.h"

namespace orrinth {

// `scene` drawn by cairo to fill `at` (placescene's), shape by shape as the SVG writer
// describes each one (its text set by pango in the pictures' fonts), so a page
// shows the picture files' very shapes without parsing them back from SVG.
void drawscene(cairo_t* cr, const Scene& scene, const Area& at);

}  // namespace orrinth
