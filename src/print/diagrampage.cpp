#include "print/diagrampage.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <librsvg/rsvg.h>

#include "diagram/svgwriter.h"

namespace orrinth {

namespace {

constexpr double kPointsPerMm = 72 / 25.4;

struct Placed {
    double x, y, width, height;
};

// The text's margins at the sides where they leave the picture its printed
// width, narrower ones where they would not.
Placed place(const Scene& scene, const PageFrame& frame) {
    const double wanted = scene.widthmm * kPointsPerMm;
    const double side = std::clamp((frame.paper.width - wanted) / 2, 0.0, frame.margin);
    const double areawidth = frame.paper.width - 2 * side;
    const double areaheight = frame.textheight();
    const double printed = scene.widthmm > 0 ? wanted / scene.width : 1e9;
    const double scale = std::min({printed, areawidth / scene.width, areaheight / scene.height});
    const double width = scene.width * scale;
    return {side + (areawidth - width) / 2, frame.texttop(), width, scene.height * scale};
}

}  // namespace

void drawdiagram(cairo_t* cr, const Scene& scene, const PageFrame& frame) {
    if (scene.width <= 0 || scene.height <= 0) return;
    const std::string svg = writesvg(scene);
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    const Placed at = place(scene, frame);
    const RsvgRectangle viewport{at.x, at.y, at.width, at.height};
    if (handle && rsvg_handle_render_document(handle, cr, &viewport, &error)) {
        g_object_unref(handle);
        return;
    }
    const std::string why = error ? error->message : "unknown";
    if (error) g_error_free(error);
    if (handle) g_object_unref(handle);
    throw std::runtime_error("the diagram could not be drawn: " + why);
}

}  // namespace orrinth
