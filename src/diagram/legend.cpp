/*
 * Builds the legend group from a Used record, so only the classes and marks the picture drew get
 * explained. A Flow cursor places each item: its swatch shapes are shifted from their own origin
 * to the cursor, and then its text follows. A new row starts when the next item would pass the
 * right margin. The order is fixed: the bold scale note, then the classes in kClassWords order, a
 * forced line break, then belts, rings, moons, life levels, air, moon marks, companions and
 * nebula. The lowest row's foot goes back through bottom.
 */
#include "diagram/legend.h"

#include <string_view>

#include "diagram/bounds.h"
#include "diagram/classwords.h"
#include "diagram/companions.h"
#include "diagram/palette.h"
#include "diagram/stars.h"
#include "diagram/textfit.h"

namespace orrinth {

namespace {

// The space between a swatch and its text.
constexpr double kSwatchGap = 6;
// The space after an item before the next one on its row.
constexpr double kItemGap = 20;

// Items flow left to right and wrap, each a swatch drawn around (0, 0) and its text.
struct Flow {
    Group& g;
    const Measures& m;
    double x, y;

    void place(std::vector<Shape> swatch, double swatchw, std::string_view text,
               bool bold = false) {
        const double w = swatchw + kSwatchGap + textwidth(text, m.legend, bold);
        // Wrapping needs x past the margin, so an item wider than a whole row still takes a row of
        // its own instead of moving down forever.
        if (x + w > m.width - m.margin && x > m.margin) x = m.margin, y += m.legendrow;
        Group s;
        s.shapes = std::move(swatch);
        shift(s, x, y);
        for (Shape& shape : s.shapes) g.shapes.push_back(std::move(shape));
        // The baseline sits 0.35 of the text size below the row's centre, so the letters centre
        // roughly on the swatch's middle.
        g.shapes.emplace_back(Text{x + swatchw + kSwatchGap, y + m.legend * 0.35, std::string(text),
                                   m.legend, bold, Anchor::start, kInk});
        x += w + kItemGap;
    }
    // A new row starts only when the current one holds something, so no empty row appears.
    void newline() {
        if (x > m.margin) x = m.margin, y += m.legendrow;
    }
};

Paint outline(Colour fill, double width = 1) {
    return {fill, kOutline, width, 1, false};
}

}  // namespace

Group legendgroup(const Used& used, const Measures& m, double top, double& bottom) {
    Group g;
    g.kind = GroupKind::legend;
    g.title = "Legend";
    Flow flow{g, m, m.margin, top + m.legendrow / 2};
    // A swatch width of minus the gap makes the text start exactly at the margin.
    flow.place({}, -kSwatchGap, "Planets and stars: sizes not to scale", true);
    for (const ClassWord& c : kClassWords) {
        if (!used.classes.contains(c.letter)) continue;
        flow.place({Circle{7, 0, 7, outline(classcolour(c.letter))}}, 14,
                   std::string(c.letter) + " " + std::string(c.words));
    }
    flow.newline();
    if (used.belts) {
        std::vector<Shape> dots;
        // Five dots, 3 px apart, alternate above and below the row's middle.
        for (int i = 0; i < 5; ++i)
            dots.emplace_back(
                Circle{2.0 + i * 3, (i % 2 == 0 ? -3.0 : 3.0), 1.6, {kBeltDots, {}, 1, 1, false}});
        flow.place(std::move(dots), 14, "Asteroid belt");
    }
    if (used.rings) {
        flow.place({Circle{11, 0, 5, outline(Colour{0xBDBDBD})},
                    Ellipse{11, 0, 11, 2.5, {{}, Colour{0x7D7264}, 2, 1, false}}},
                   22, "Rings");
    }
    if (used.moons) {
        flow.place({Circle{3, 0, 3, outline(classcolour("D"), 0.7)},
                    Text{9, m.legend * 0.35, "D\u00D73", m.legend, true, Anchor::start, kInk}},
                   9 + textwidth("D\u00D73", m.legend, true), "three moons of class D");
    }
    // Slot 0, no life, is skipped, so it never gets an entry.
    for (std::size_t slot = 1; slot < kLegendLife.size(); ++slot) {
        if (used.life[slot])
            flow.place(lifemark(kLegendLife[slot].level, 5, 0, 4.8), 10,
                       levelname(kLegendLife[slot]));
    }
    if (used.air)
        flow.place(
            {airmark(7, 0, 6)}, 14,
            "Breathable air: nitrogen and oxygen, a pressure and temperature people survive");
    if (used.moonmarks) {
        std::vector<Shape> swatch = lifemark(LifeLevel::complex, 4, 0, 3.6);
        swatch.emplace_back(Text{10, m.legend * 0.35, "2", m.legend, true, Anchor::start, kInk});
        flow.place(std::move(swatch), 10 + textwidth("2", m.legend, true),
                   "under a planet: its moon 2, with life or air");
    }
    if (used.companions)
        flow.place({companionmark(6, 0, 6.5, Colour{0xF7D046})}, 12,
                   "another star of the system, with its distance");
    if (used.nebula) {
        const StarLook look = nebulalook();
        flow.place({Circle{8, 0, 2.5, {look.fill, look.edge, 1.2, 1, false}},
                    Circle{8, 0, 8, {{}, look.edge, 1.2, 0.8, true}}},
                   16, "Dashed ring: a planetary nebula, the shell of gas its star cast off");
    }
    // Half a row below the last row's centre, matching the half row the first row starts below
    // top.
    bottom = flow.y + m.legendrow / 2;
    return g;
}

}  // namespace orrinth
