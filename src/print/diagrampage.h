#pragma once

#include <cairo.h>

#include "diagram/scene.h"
#include "print/pageframe.h"

namespace orrinth {

// A rectangle of a page, in points.
struct Area {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// Where `scene` lies in `room`: at its printed width where that fits, else as
// large as fits; centred across, at the top.
Area placescene(const Scene& scene, const Area& room);

// The diagram on a page of its own between the heading and page-number bands,
// at its printed width where it fits, else as large as the page allows, as the
// desktop prints it: the text's margins at the sides where they leave it its
// printed width, narrower ones where they would not.
void drawdiagram(cairo_t* cr, const Scene& scene, const PageFrame& frame);

}  // namespace orrinth
