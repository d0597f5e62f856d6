/*
 * Turns a Scene into SVG text by walking its groups depth first. A Writer accumulates the output
 * and is visited over each Shape variant, one operator() per kind. Each group writes its class,
 * then title and desc, then its shapes and finally its children, so children paint over their
 * parent's shapes. Every number goes through svgnumber and every text through xmlescape.
 */
#include "diagram/svgwriter.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "diagram/textfit.h"

namespace orrinth {

namespace {

// What the writer calls each kind of group, as its class attribute.
constexpr std::array<const char*, 13> kKindNames = {"heading",   "panel", "zones", "axis", "star",
                                                    "planet",    "belt",  "moons", "note", "legend",
                                                    "companion", "hex",   "grid"};

// Six lowercase hex digits, taken from the top nibble at shift 20 down to shift 0: kAirRing gives
// "#1e88e5".
std::string hex(Colour c) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out = "#";
    for (int shift = 20; shift >= 0; shift -= 4) out += kDigits[(c.rgb >> shift) & 0xFU];
    return out;
}

struct Writer {
    std::string out;

    // Numbers pass through svgnumber, so the output does not depend on the locale.
    void attr(std::string_view name, double value) {
        out.append(" ").append(name).append("=\"").append(svgnumber(value)).append("\"");
    }
    void attr(std::string_view name, std::string_view value) {
        out.append(" ").append(name).append("=\"").append(value).append("\"");
    }

    void paint(const Paint& p) {
        // The fill is always written, as "none" when empty, because SVG would otherwise fill
        // black.
        attr("fill", p.fill ? hex(*p.fill) : "none");
        if (p.stroke) {
            attr("stroke", hex(*p.stroke));
            attr("stroke-width", p.width);
            if (p.dashed) attr("stroke-dasharray", "4 3");
        }
        // Opacity is written only below 1, since 1 is SVG's default.
        if (p.opacity < 1) attr("opacity", p.opacity);
    }

    void operator()(const Rect& r) {
        out += "<rect";
        attr("x", r.x), attr("y", r.y), attr("width", r.w), attr("height", r.h);
        if (r.corner > 0) attr("rx", r.corner);
        paint(r.paint);
        out += "/>\n";
    }
    void operator()(const Circle& c) {
        out += "<circle";
        attr("cx", c.cx), attr("cy", c.cy), attr("r", c.r);
        paint(c.paint);
        out += "/>\n";
    }
    void operator()(const Ellipse& e) {
        out += "<ellipse";
        attr("cx", e.cx), attr("cy", e.cy), attr("rx", e.rx), attr("ry", e.ry);
        paint(e.paint);
        out += "/>\n";
    }
    void operator()(const Line& l) {
        out += "<line";
        attr("x1", l.x1), attr("y1", l.y1), attr("x2", l.x2), attr("y2", l.y2);
        paint(l.paint);
        out += "/>\n";
    }
    void operator()(const Polygon& p) {
        std::string points;
        for (const Point& pt : p.points) {
            if (!points.empty()) points += ' ';
            points += svgnumber(pt.x) + "," + svgnumber(pt.y);
        }
        // A paint without a fill gives an open polyline rather than a closed polygon.
        out += p.paint.fill ? "<polygon" : "<polyline";
        attr("points", points);
        paint(p.paint);
        out += "/>\n";
    }
    void operator()(const Text& t) {
        out += "<text";
        attr("x", t.x), attr("y", t.y), attr("font-size", t.size);
        if (t.bold) attr("font-weight", "bold");
        // start is SVG's default anchor and is left out.
        if (t.anchor != Anchor::start)
            attr("text-anchor", t.anchor == Anchor::middle ? "middle" : "end");
        attr("fill", hex(t.colour));
        if (t.halo) {
            attr("stroke", hex(*t.halo));
            attr("stroke-width", t.halowidth);
            attr("stroke-linejoin", "round");
            // paint-order stroke paints the halo under the glyph fill, so it widens the letters'
            // backdrop without thinning them.
            attr("paint-order", "stroke");
        }
        out.append(">").append(xmlescape(t.text)).append("</text>\n");
    }

    void group(const Group& g) {
        out += "<g";
        // kKindNames is indexed by GroupKind's enumerator order, so the two lists must stay in
        // step.
        attr("class", kKindNames[static_cast<std::size_t>(g.kind)]);
        out += ">\n";
        if (!g.title.empty()) out.append("<title>").append(xmlescape(g.title)).append("</title>\n");
        if (!g.facts.empty()) {
            std::string desc;
            for (const std::string& f : g.facts) desc.append(desc.empty() ? "" : "; ").append(f);
            out.append("<desc>").append(xmlescape(desc)).append("</desc>\n");
        }
        for (const Shape& s : g.shapes) std::visit(*this, s);
        for (const Group& child : g.children) group(child);
        out += "</g>\n";
    }
};

}  // namespace

// Rounds to hundredths, then writes the sign, the whole part and up to two decimals with trailing
// zeros dropped. 12.5 becomes 1250 and gives "12.5"; -0.25 gives "-0.25". -0.004 rounds to 0 and
// gives "0", with no minus sign. Infinities and NaN give "0".
std::string svgnumber(double value) {
    if (!std::isfinite(value)) return "0";
    const auto hundredths = static_cast<std::int64_t>(std::llround(value * 100));
    const std::int64_t whole = (hundredths < 0 ? -hundredths : hundredths) / 100;
    std::int64_t frac = (hundredths < 0 ? -hundredths : hundredths) % 100;
    std::string out = (hundredths < 0 ? "-" : "") + std::to_string(whole);
    if (frac != 0) {
        out += '.';
        out += static_cast<char>('0' + frac / 10);
        if (frac % 10 != 0) out += static_cast<char>('0' + frac % 10);
    }
    return out;
}

std::string xmlescape(std::string_view text) {
    // Cleaning runs before escaping, so the five entities are never altered afterwards.
    const std::string clean = cleantext(text);
    std::string out;
    out.reserve(clean.size());
    for (char ch : clean) {
        switch (ch) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            default:
                out += ch;
        }
    }
    return out;
}

std::string writesvg(const Scene& scene) {
    Writer w;
    w.out = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n<svg";
    w.attr("xmlns", "http://www.w3.org/2000/svg");
    w.attr("version", "1.1");
    if (scene.widthmm > 0) {
        // Printed at its size, a pixel is 1/96 inch wherever the picture goes.
        const double mm = scene.widthmm / scene.width;
        w.attr("width", svgnumber(scene.width * mm) + "mm");
        w.attr("height", svgnumber(scene.height * mm) + "mm");
    } else {
        w.attr("width", scene.width), w.attr("height", scene.height);
    }
    w.attr("viewBox", "0 0 " + svgnumber(scene.width) + " " + svgnumber(scene.height));
    w.attr("font-family", "DejaVu Sans, Verdana, sans-serif");
    w.out += ">\n<title>" + xmlescape(scene.title) + "</title>\n";
    // The background is drawn first and covers the whole viewBox.
    w(Rect{0, 0, scene.width, scene.height, 0, {scene.background, {}, 1, 1, false}});
    for (const Group& g : scene.groups) w.group(g);
    w.out += "</svg>\n";
    return w.out;
}

}  // namespace orrinth
