/*
 * Draws a diagram Scene onto a cairo context shape by shape. drawscene maps the scene's
 * coordinates onto the target Area with a clip, a translation and a scale, then passes each group
 * to a Painter. The Painter is visited per shape type: each shape builds a cairo path and hands it
 * to paint(), which fills, strokes and then clears it. Text is set through one reused Pango layout
 * and font description. The Painter is scoped so that its Pango objects are released before
 * drawscene restores the cairo state.
 */
#include "print/scenepainter.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include <pango/pangocairo.h>

namespace orrinth {

namespace {

// The pictures' own font list, as their SVG names it.
constexpr const char* kFamily = "DejaVu Sans, Verdana, sans-serif";
// Dash lengths are in the scene's units because they are set after drawscene's scale: 4 on, 3 off.
constexpr double kDash[] = {4, 3};

// rgb holds 0xRRGGBB, so 0xFF8000 gives 1, about 0.502 and 0.
void source(cairo_t* cr, Colour c, double alpha) {
    cairo_set_source_rgba(cr, ((c.rgb >> 16) & 0xFF) / 255.0, ((c.rgb >> 8) & 0xFF) / 255.0,
                          (c.rgb & 0xFF) / 255.0, alpha);
}

class Painter {
  public:
    explicit Painter(cairo_t* cr) : cr_(cr), context_(pango_cairo_create_context(cr)) {
        // Outlines of the glyphs at their true widths, as an SVG reader lays them out.
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        pango_cairo_context_set_font_options(context_, options);
        cairo_font_options_destroy(options);
        layout_ = pango_layout_new(context_);
        font_ = pango_font_description_from_string(kFamily);
    }
    ~Painter() {
        pango_font_description_free(font_);
        g_object_unref(layout_);
        g_object_unref(context_);
    }
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // A group's own shapes are drawn first and its children after, depth first, so children paint
    // over their parent's shapes.
    void group(const Group& g) {
        for (const Shape& s : g.shapes) std::visit(*this, s);
        for (const Group& child : g.children) group(child);
    }

    void operator()(const Rect& r) {
        if (r.corner > 0) {
            // The radius is clamped to half of each side, so a corner of 10 on a 12-wide rectangle
            // becomes 6 and the short ends become half circles.
            const double c = std::min({r.corner, r.w / 2, r.h / 2});
            // A new sub-path stops cairo from joining the first arc to a leftover current point;
            // the arcs then run clockwise from the top-right corner in y-down coordinates.
            cairo_new_sub_path(cr_);
            cairo_arc(cr_, r.x + r.w - c, r.y + c, c, -M_PI / 2, 0);
            cairo_arc(cr_, r.x + r.w - c, r.y + r.h - c, c, 0, M_PI / 2);
            cairo_arc(cr_, r.x + c, r.y + r.h - c, c, M_PI / 2, M_PI);
            cairo_arc(cr_, r.x + c, r.y + c, c, M_PI, 3 * M_PI / 2);
            cairo_close_path(cr_);
        } else {
            cairo_rectangle(cr_, r.x, r.y, r.w, r.h);
        }
        paint(r.paint);
    }
    void operator()(const Circle& c) {
        cairo_new_sub_path(cr_);
        cairo_arc(cr_, c.cx, c.cy, c.r, 0, 2 * M_PI);
        paint(c.paint);
    }
    void operator()(const Ellipse& e) {
        // A zero scale would leave cairo's matrix non-invertible, so a flat ellipse clears the
        // path and draws nothing.
        if (e.rx <= 0 || e.ry <= 0) return cairo_new_path(cr_);
        cairo_save(cr_);
        cairo_translate(cr_, e.cx, e.cy);
        cairo_scale(cr_, e.rx, e.ry);
        cairo_new_sub_path(cr_);
        cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr_);  // the stroke keeps its width in the picture's units
        paint(e.paint);
    }
    void operator()(const Line& l) {
        cairo_move_to(cr_, l.x1, l.y1);
        cairo_line_to(cr_, l.x2, l.y2);
        paint(l.paint);
    }
    void operator()(const Polygon& p) {
        if (p.points.empty()) return;
        cairo_move_to(cr_, p.points.front().x, p.points.front().y);
        for (std::size_t i = 1; i < p.points.size(); ++i)
            cairo_line_to(cr_, p.points[i].x, p.points[i].y);
        // Only a filled polygon is closed; an unfilled one is stroked as an open polyline.
        if (p.paint.fill) cairo_close_path(cr_);
        paint(p.paint);
    }
    void operator()(const Text& t) {
        // The shared description is reset for each text, so no size or weight carries over from
        // the previous one.
        pango_font_description_set_absolute_size(font_, t.size * PANGO_SCALE);
        pango_font_description_set_weight(font_, t.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_layout_set_font_description(layout_, font_);
        pango_layout_set_text(layout_, t.text.data(), static_cast<int>(t.text.size()));
        int width = 0;
        pango_layout_get_size(layout_, &width, nullptr);
        const double advance = static_cast<double>(width) / PANGO_SCALE;
        // The anchor shifts x by the advance: a middle-anchored text 40 units wide starts 20 units
        // left of t.x.
        const double shift = t.anchor == Anchor::start    ? 0
                             : t.anchor == Anchor::middle ? advance / 2
                                                          : advance;
        const double baseline =
            static_cast<double>(pango_layout_get_baseline(layout_)) / PANGO_SCALE;
        // Pango places a layout by its top-left corner, so moving up by the first baseline puts
        // t.y on the baseline.
        cairo_move_to(cr_, t.x - shift, t.y - baseline);
        if (t.halo) {
            // The halo's stroke goes under the glyphs, as paint-order="stroke" draws it.
            pango_cairo_layout_path(cr_, layout_);
            source(cr_, *t.halo, 1);
            cairo_set_line_width(cr_, t.halowidth);
            cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(cr_);
            // The stroke consumes the path and the current point, so the join goes back to cairo's
            // default and the point is set again for the glyphs.
            cairo_set_line_join(cr_, CAIRO_LINE_JOIN_MITER);
            cairo_move_to(cr_, t.x - shift, t.y - baseline);
        }
        source(cr_, t.colour, 1);
        pango_cairo_show_layout(cr_, layout_);
    }

  private:
    // Fills, then strokes, the current path; a whole shape's opacity is its
    // colours' alpha, or a group's where both would overlap.
    void paint(const Paint& p) {
        const bool both = p.fill && p.stroke;
        // The group draws fill and stroke opaque, then applies the opacity once. At 0.5 without
        // it, the stroke's inner half over the fill would show at 0.75.
        const bool grouped = both && p.opacity < 1;
        const double alpha = grouped ? 1 : p.opacity;
        if (grouped) cairo_push_group(cr_);
        if (p.fill) {
            source(cr_, *p.fill, alpha);
            p.stroke ? cairo_fill_preserve(cr_) : cairo_fill(cr_);
        }
        if (p.stroke) {
            source(cr_, *p.stroke, alpha);
            cairo_set_line_width(cr_, p.width);
            if (p.dashed) cairo_set_dash(cr_, kDash, 2, 0);
            cairo_stroke(cr_);
            if (p.dashed) cairo_set_dash(cr_, nullptr, 0, 0);
        }
        // Clears the path even when there is neither fill nor stroke, so it never carries into the
        // next shape.
        cairo_new_path(cr_);
        if (grouped) {
            cairo_pop_group_to_source(cr_);
            cairo_paint_with_alpha(cr_, p.opacity);
        }
    }

    cairo_t* cr_;
    PangoContext* context_;
    PangoLayout* layout_;
    PangoFontDescription* font_;
};

}  // namespace

void drawscene(cairo_t* cr, const Scene& scene, const Area& at) {
    // An empty area or scene draws nothing, which also keeps the scale below from dividing by
    // zero.
    if (at.width <= 0 || at.height <= 0 || scene.width <= 0 || scene.height <= 0) return;
    cairo_save(cr);
    cairo_rectangle(cr, at.x, at.y, at.width, at.height);
    cairo_clip(cr);
    cairo_translate(cr, at.x, at.y);
    // Each axis scales on its own: an 800 by 600 scene in a 400 by 300 area gets 0.5 on both, and
    // a different aspect ratio stretches the picture.
    cairo_scale(cr, at.width / scene.width, at.height / scene.height);
    cairo_set_miter_limit(cr, 4);  // SVG's, where cairo's own is 10
    {
        Painter painter(cr);
        // The background covers the whole scene beneath every group.
        painter(Rect{0, 0, scene.width, scene.height, 0, {scene.background, {}, 1, 1, false}});
        for (const Group& g : scene.groups) painter.group(g);
    }
    cairo_restore(cr);
}

}  // namespace orrinth
