/*
 * Fits a diagram scene onto a print page: drawdiagram chooses the side margins, and placescene
 * scales the scene into the room left between them and the bands.
 */
#include "print/diagrampage.h"

#include <algorithm>

#include "print/scenepainter.h"

namespace orrinth {

namespace {

constexpr double kPointsPerMm = 72 / 25.4;

double printedwidth(const Scene& scene) {
    return scene.widthmm * kPointsPerMm;
}

}  // namespace

Area placescene(const Scene& scene, const Area& room) {
    if (scene.width <= 0 || scene.height <= 0) return {room.x, room.y, 0, 0};
    // With no printed width, 1e9 never wins the min, so only the room limits the scale.
    const double printed = scene.widthmm > 0 ? printedwidth(scene) / scene.width : 1e9;
    const double scale = std::min({printed, room.width / scene.width, room.height / scene.height});
    const double width = scene.width * scale;
    return {room.x + (room.width - width) / 2, room.y, width, scene.height * scale};
}

void drawdiagram(cairo_t* cr, const Scene& scene, const PageFrame& frame) {
    const double side =
        std::clamp((frame.paper.width - printedwidth(scene)) / 2, 0.0, frame.margin);
    const Area room{side, frame.texttop(), frame.paper.width - 2 * side, frame.textheight()};
    drawscene(cr, scene, placescene(scene, room));
}

}  // namespace orrinth
