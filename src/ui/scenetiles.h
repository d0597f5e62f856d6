#pragma once

#include <vector>

#include <QRectF>

#include "diagram/scene.h"

class QPainter;
class QRect;
class QTransform;

namespace orrinth {

// A scene cut into squares, each holding the shapes that reach into it in the
// scene's order: a view paints only the squares a scroll or a zoom brings into
// sight, where a sector's thousands of shapes would otherwise all be drawn for
// every strip.
class SceneTiles {
  public:
    SceneTiles() = default;
    explicit SceneTiles(const Scene& scene);

    // The squares meeting `shown` (the painter's pixels), each kept to its own
    // square so a shape reaching into two is never drawn twice on one pixel.
    void paint(QPainter& painter, const QTransform& toview, const QRect& shown) const;

  private:
    struct Tile {
        QRectF area;  // in the scene's pixels
        Scene scene;  // its shapes, no background
    };
    std::vector<Tile> tiles_;
};

}  // namespace orrinth
