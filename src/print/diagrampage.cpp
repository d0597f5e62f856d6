#include "print/diagrampage.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <librsvg/rsvg.h>

#include "diagram/svgwriter.h"

namespace orrinth {

namespace {

constexpr double kPointsPerMm = 72 / 25.4;

double printedwidth(const Scene& scene) {
    return scene.widthmm * kPointsPerMm;
}

}  // namespace

Area placescene(const Scene& scene, const Area& room) {
    if (scene.width <= 0 || scene.height <= 0) return {room.x, room.y, 0, 0};
    const double printed = scene.widthmm > 0 ? printedwidth(scene) / scene.width : 1e9;
    const double scale = std::min({printed, room.width / scene.width, room.height / scene.height});
    const double width = scene.width * scale;
    return {room.x + (room.width - width) / 2, room.y, width, scene.height * scale};
}

void drawscene(cairo_t* cr, const Scene& scene, const Area& at) {
    if (at.width <= 0 || at.height <= 0) return;
    const std::string svg = writesvg(scene);
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    const RsvgRectangle viewport{at.x, at.y, at.width, at.height};
    if (handle && rsvg_handle_render_document(handle, cr, &viewport, &error)) {
        g_object_unref(handle);
        return;
    }
    const std::string why = error ? error->message : "unknown";
    if (error) g_error_free(error);
    if (handle) g_object_unref(handle);
    throw std::runtime_error("the picture could not be drawn: " + why);
}

void drawdiagram(cairo_t* cr, const Scene& scene, const PageFrame& frame) {
    const double side =
        std::clamp((frame.paper.width - printedwidth(scene)) / 2, 0.0, frame.margin);
    const Area room{side, frame.texttop(), frame.paper.width - 2 * side, frame.textheight()};
    drawscene(cr, scene, placescene(scene, room));
}

}  // namespace orrinth
