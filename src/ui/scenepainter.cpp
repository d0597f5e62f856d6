/*
 * Paints a diagram Scene with a QPainter and answers point queries about it. paintScene fills the
 * background and then walks the group tree depth-first, each shape handed by std::visit to the
 * Draw overload for its type, which first sets opacity, brush and pen from the shape's Paint
 * through usePaint. scenePicture runs the same painting into an image at a chosen scale. bodyAt
 * and shortenedAt search the same tree for the body or the shortened label under a point, and
 * bodyTip turns a body's title and facts into tooltip rich text.
 */
#include "ui/scenepainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "diagram/bounds.h"

namespace orrinth {

namespace {

// QColor::fromRgb(QRgb) sets alpha to 255, so every colour is opaque; see-through shapes come only
// from Paint's opacity.
QColor qColour(Colour c) {
    return QColor::fromRgb(static_cast<QRgb>(c.rgb));
}

void usePaint(QPainter& p, const Paint& paint) {
    p.setOpacity(paint.opacity);
    p.setBrush(paint.fill ? QBrush(qColour(*paint.fill)) : QBrush(Qt::NoBrush));
    if (!paint.stroke) {
        p.setPen(Qt::NoPen);
        return;
    }
    QPen pen(qColour(*paint.stroke), paint.width);
    // Qt measures a dash pattern in pen widths, so dividing by the width keeps dashes 4 and gaps 3
    // scene pixels long: at width 2 the pattern {2, 1.5} is 4 and 3 pixels.
    if (paint.dashed) pen.setDashPattern({4 / paint.width, 3 / paint.width});
    p.setPen(pen);
}

// Visitor over the Shape variant, one overload per alternative, all drawing on the one borrowed
// painter.
struct Draw {
    QPainter& p;

    void operator()(const Rect& r) const {
        usePaint(p, r.paint);
        // The corner serves as both radii; zero gives square corners.
        p.drawRoundedRect(QRectF(r.x, r.y, r.w, r.h), r.corner, r.corner);
    }
    void operator()(const Circle& c) const {
        usePaint(p, c.paint);
        p.drawEllipse(QPointF(c.cx, c.cy), c.r, c.r);
    }
    void operator()(const Ellipse& e) const {
        usePaint(p, e.paint);
        p.drawEllipse(QPointF(e.cx, e.cy), e.rx, e.ry);
    }
    void operator()(const Line& l) const {
        usePaint(p, l.paint);
        p.drawLine(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2));
    }
    void operator()(const Polygon& poly) const {
        QPolygonF points;
        for (const Point& pt : poly.points) points << QPointF(pt.x, pt.y);
        usePaint(p, poly.paint);
        // Only a filled polygon is closed; an outline without fill stays an open polyline, so no
        // edge is drawn back to the first point.
        if (poly.paint.fill) {
            p.drawPolygon(points);
        } else {
            p.drawPolyline(points);
        }
    }
    void operator()(const Text& t) const {
        const QFont font = sceneFont(t.size, t.bold);
        const QString text = QString::fromUtf8(t.text);
        const double w = QFontMetricsF(font).horizontalAdvance(text);
        // The width is measured in the same face the scene uses; a middle anchor at x 100 with
        // text 40 wide starts at 80, an end anchor at 60.
        const double x = t.anchor == Anchor::start    ? t.x
                         : t.anchor == Anchor::middle ? t.x - w / 2
                                                      : t.x - w;
        // Text ignores the opacity left behind by the previous shape.
        p.setOpacity(1);
        if (t.halo) {
            QPainterPath glyphs;
            // The halo is the glyph outline stroked wide with round caps and joins, painted before
            // the glyphs so they sit on top of it.
            glyphs.addText(QPointF(x, t.y), font, text);
            p.strokePath(glyphs, QPen(qColour(*t.halo), t.halowidth, Qt::SolidLine, Qt::RoundCap,
                                      Qt::RoundJoin));
        }
        p.setFont(font);
        p.setPen(qColour(t.colour));
        p.drawText(QPointF(x, t.y), text);
    }
};

// A group's own shapes paint before its children, so children lie on top.
void paintGroup(QPainter& p, const Group& g) {
    for (const Shape& s : g.shapes) std::visit(Draw{p}, s);
    for (const Group& child : g.children) paintGroup(p, child);
}

bool isBody(const Group& g) {
    return g.kind == GroupKind::star || g.kind == GroupKind::planet || g.kind == GroupKind::belt ||
           g.kind == GroupKind::moons;
}

// A body's own shapes, without its children (a planet's moons are their own body).
bool hits(const Group& g, double x, double y) {
    // The hit test uses the union of the shapes' bounding boxes, not their exact outlines.
    Box b;
    for (const Shape& s : g.shapes) b.add(shapebounds(s));
    return b.contains(x, y);
}

// Siblings are tried last first, the reverse of painting order, so the one drawn on top wins;
// children are tried before their parent, so a moon inside a planet's box is found instead of the
// planet, and groups that are not bodies are still searched through.
const Group* deepest(const std::vector<Group>& groups, double x, double y) {
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) {
        if (const Group* inner = deepest(it->children, x, y)) return inner;
        if (isBody(*it) && hits(*it, x, y)) return &*it;
    }
    return nullptr;
}

// Unlike deepest, siblings are tried first to last; a group matches only if it has a title and one
// of its own Text shapes contains an ellipsis (U+2026) whose bounds hold the point.
const Group* shortened(const std::vector<Group>& groups, double x, double y) {
    for (const Group& g : groups) {
        if (const Group* inner = shortened(g.children, x, y)) return inner;
        for (const Shape& s : g.shapes) {
            const Text* t = std::get_if<Text>(&s);
            if (t && !g.title.empty() && t->text.find("\u2026") != std::string::npos &&
                shapebounds(s).contains(x, y))
                return &g;
        }
    }
    return nullptr;
}

}  // namespace

QFont sceneFont(double pixels, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    // Rounded to the nearest pixel: 10.4 gives 10, 10.5 gives 11.
    font.setPixelSize(static_cast<int>(pixels + 0.5));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

void paintScene(QPainter& painter, const Scene& scene) {
    // save and restore return the render hints and any other state to the caller as they were.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRectF(0, 0, scene.width, scene.height), qColour(scene.background));
    for (const Group& g : scene.groups) paintGroup(painter, g);
    painter.restore();
}

QImage scenePicture(const Scene& scene, double scale) {
    // Each side is rounded: an 800 x 600 scene at scale 2 gives 1600 x 1200.
    QImage image(static_cast<int>(scene.width * scale + 0.5),
                 static_cast<int>(scene.height * scale + 0.5), QImage::Format_ARGB32_Premultiplied);
    image.fill(qColour(scene.background));
    QPainter painter(&image);
    // The scale goes on before painting, so paintScene works in scene pixels.
    painter.scale(scale, scale);
    paintScene(painter, scene);
    return image;
}

const Group* bodyAt(const Scene& scene, double x, double y) {
    return deepest(scene.groups, x, y);
}

const Group* shortenedAt(const Scene& scene, double x, double y) {
    return shortened(scene.groups, x, y);
}

QString bodyTip(const Group& body) {
    // Escaping keeps "<" or "&" in a name or fact from being read as markup; each fact gets its
    // own line under the bold title.
    QString tip = QStringLiteral("<b>") + QString::fromUtf8(body.title).toHtmlEscaped() +
                  QStringLiteral("</b>");
    for (const std::string& fact : body.facts)
        tip += QStringLiteral("<br>") + QString::fromUtf8(fact).toHtmlEscaped();
    return tip;
}

}  // namespace orrinth
