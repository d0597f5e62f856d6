/*
 * Cuts a Scene once into squares kSide scene pixels across and paints only the squares meeting an
 * exposed rectangle. The constructor copies each shape into every square its bounds, widened by
 * kReach, overlap, walking the groups in painting order so each square keeps the scene's order;
 * each square's shapes become a one-group scene. paint maps each square into view pixels, skips
 * those outside the exposed part, clips to the square and paints its scene under the view's
 * transform.
 */
#include "ui/scenetiles.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QTransform>

#include "diagram/bounds.h"
#include "ui/scenepainter.h"

namespace orrinth {

namespace {

constexpr double kSide = 256;  // of a square, in the scene's pixels
// Qt's face sets text a little wider or narrower than the scene measures it,
// and a halo or a rounded edge reaches past a shape's box.
constexpr double kReach = 6;

void sortShapes(const Group& group, std::vector<std::vector<Shape>>& into, int columns, int rows) {
    for (const Shape& shape : group.shapes) {
        const Box b = shapebounds(shape);
        // Clamping sends a shape that pokes past the scene's edge into the edge square instead of
        // a square that is not there.
        const auto index = [](double at, int count) {
            return std::clamp(static_cast<int>(std::floor(at / kSide)), 0, count - 1);
        };
        // A shape spanning x 250 to 260 widens to 244 to 266, which floor to columns 0 and 1, so
        // it is copied into both.
        const int c0 = index(b.x0 - kReach, columns);
        const int c1 = index(b.x1 + kReach, columns);
        const int r0 = index(b.y0 - kReach, rows);
        const int r1 = index(b.y1 + kReach, rows);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                into[static_cast<std::size_t>(r * columns + c)].push_back(shape);
    }
    // Own shapes before children, as paintGroup paints, so each square's order matches the whole
    // scene's.
    for (const Group& child : group.children) sortShapes(child, into, columns, rows);
}

QPoint rounded(const QPointF& p) {
    return {static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y()))};
}

}  // namespace

SceneTiles::SceneTiles(const Scene& scene) {
    // An empty scene leaves no squares, and paint then draws nothing.
    if (scene.width <= 0 || scene.height <= 0) return;
    // Rounding up covers the whole scene: a width of 600 gives 3 columns, the last one partly past
    // the edge.
    const int columns = static_cast<int>(std::ceil(scene.width / kSide));
    const int rows = static_cast<int>(std::ceil(scene.height / kSide));
    std::vector<std::vector<Shape>> shapes(static_cast<std::size_t>(columns * rows));
    for (const Group& group : scene.groups) sortShapes(group, shapes, columns, rows);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            Tile tile;
            tile.area = QRectF(c * kSide, r * kSide, kSide, kSide);
            tile.scene.groups.push_back(
                Group{GroupKind::note,
                      {},
                      {},
                      std::move(shapes[static_cast<std::size_t>(r * columns + c)]),
                      {}});
            tiles_.push_back(std::move(tile));
        }
    }
}

void SceneTiles::paint(QPainter& painter, const QTransform& toview, const QRect& shown) const {
    for (const Tile& tile : tiles_) {
        // Both edges rounded alike: neighbours meet without a gap or an overlap.
        const QRect at(rounded(toview.map(tile.area.topLeft())),
                       rounded(toview.map(tile.area.bottomRight())) - QPoint(1, 1));
        const QRect part = at & shown;
        if (part.isEmpty()) continue;
        painter.save();
        // The clip is set before the view transform is combined, so it is taken in the painter's
        // own pixels, as `part` is.
        painter.setClipRect(part);
        painter.setTransform(toview, true);
        paintScene(painter, tile.scene);
        painter.restore();
    }
}

}  // namespace orrinth
