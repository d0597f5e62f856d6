/*
 * Measures and moves scene shapes. shapebounds boxes each shape kind and widens it by half the
 * stroke width when the paint has a stroke. Text is boxed from its measured width, its anchor and
 * the font's ascent and descent. groupbounds merges these boxes over a group tree with Box::add,
 * which skips empty boxes, so a group with no shapes yields an empty box. shift applies one offset
 * to every shape, recursing into children.
 */
#include "diagram/bounds.h"

#include <algorithm>

#include "diagram/textfit.h"

namespace orrinth {

namespace {

// Ascent and descent of DejaVu Sans, in sizes.
constexpr double kAscent = 0.93;
constexpr double kDescent = 0.24;

Box around(double x0, double y0, double x1, double y1, const Paint& p) {
    // A stroke straddles the outline, so a width of 2 adds 1 on each side.
    const double pad = p.stroke ? p.width / 2 : 0;
    return {x0 - pad, y0 - pad, x1 + pad, y1 + pad};
}

Box textbox(const Text& t) {
    const double w = textwidth(t.text, t.size, t.bold);
    // A middle anchor starts the text half its width left of x, and an end anchor starts it a full
    // width left.
    const double from = t.anchor == Anchor::start ? 0 : t.anchor == Anchor::middle ? -w / 2 : -w;
    // t.y is the baseline. At size 12 the box reaches 11.16 above it and 2.88 below.
    return {t.x + from, t.y - t.size * kAscent, t.x + from + w, t.y + t.size * kDescent};
}

}  // namespace

bool Box::inside(const Box& outer) const {
    // An empty box counts as inside any box.
    return empty() || (x0 >= outer.x0 && y0 >= outer.y0 && x1 <= outer.x1 && y1 <= outer.y1);
}

void Box::add(const Box& other) {
    if (other.empty()) return;
    // The default box is empty (x0 1 > x1 0), so it is replaced whole and its placeholder
    // coordinates never reach the min and max.
    if (empty()) {
        *this = other;
        return;
    }
    x0 = std::min(x0, other.x0), y0 = std::min(y0, other.y0);
    x1 = std::max(x1, other.x1), y1 = std::max(y1, other.y1);
}

Box shapebounds(const Shape& shape) {
    struct Visit {
        Box operator()(const Rect& r) const {
            return around(r.x, r.y, r.x + r.w, r.y + r.h, r.paint);
        }
        Box operator()(const Circle& c) const {
            return around(c.cx - c.r, c.cy - c.r, c.cx + c.r, c.cy + c.r, c.paint);
        }
        Box operator()(const Ellipse& e) const {
            return around(e.cx - e.rx, e.cy - e.ry, e.cx + e.rx, e.cy + e.ry, e.paint);
        }
        Box operator()(const Line& l) const {
            return around(std::min(l.x1, l.x2), std::min(l.y1, l.y2), std::max(l.x1, l.x2),
                          std::max(l.y1, l.y2), l.paint);
        }
        Box operator()(const Polygon& p) const {
            Box b;
            // Each point becomes a zero-size box padded by the stroke. A polygon with no points
            // yields an empty box.
            for (const Point& pt : p.points) b.add(around(pt.x, pt.y, pt.x, pt.y, p.paint));
            return b;
        }
        Box operator()(const Text& t) const { return textbox(t); }
    };
    return std::visit(Visit{}, shape);
}

Box groupbounds(const Group& group) {
    Box b;
    for (const Shape& s : group.shapes) b.add(shapebounds(s));
    for (const Group& g : group.children) b.add(groupbounds(g));
    return b;
}

}  // namespace orrinth

namespace orrinth {

void shift(Group& group, double dx, double dy) {
    struct Visit {
        double dx, dy;
        void operator()(Rect& r) const { r.x += dx, r.y += dy; }
        void operator()(Circle& c) const { c.cx += dx, c.cy += dy; }
        void operator()(Ellipse& e) const { e.cx += dx, e.cy += dy; }
        void operator()(Line& l) const { l.x1 += dx, l.y1 += dy, l.x2 += dx, l.y2 += dy; }
        void operator()(Polygon& p) const {
            for (Point& pt : p.points) pt.x += dx, pt.y += dy;
        }
        void operator()(Text& t) const { t.x += dx, t.y += dy; }
    };
    for (Shape& s : group.shapes) std::visit(Visit{dx, dy}, s);
    for (Group& g : group.children) shift(g, dx, dy);
}

}  // namespace orrinth
