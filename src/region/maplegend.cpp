/*
 * Builds the map's legend as a Group of swatches and words that flow left to right and wrap within
 * the page width. A Flow holds the cursor that every item moves on. maplegend places its items in
 * a fixed order: star colours, star sizes and companions, body marks, life levels, air, the
 * bold-name sample, travel zones, then notes. Intellect levels appear only when the map drew them,
 * and zones only those passed in. bottom reports how far down the flow reached.
 */
#include "region/maplegend.h"

#include <array>
#include <string_view>

#include "diagram/bounds.h"
#include "diagram/life.h"
#include "diagram/palette.h"
#include "diagram/textfit.h"
#include "region/hexdrawing.h"
#include "region/maplayout.h"
#include "region/reach.h"
#include "region/zonering.h"

namespace orrinth {

namespace {

using namespace maplayout;

// Between a swatch and its words.
constexpr double kSwatchGap = 5;
// Between one item and the next on a line.
constexpr double kItemGap = 16;

// The star colours, as the readout names them.
constexpr std::array<std::string_view, 7> kStarColours = {
    "Red", "Orange", "Yellow", "Yellow-white", "White", "Blue-white", "Blue"};

// Items flow left to right and wrap; each is a swatch drawn around (0, 0),
// `swatchw` wide, and its words.
struct Flow {
    Group& g;
    double width, x, y;

    void place(std::vector<Shape> swatch, double swatchw, std::string_view text,
               bool bold = false) {
        const double w = swatchw + kSwatchGap + textwidth(text, kText, bold);
        // Wraps when the item would cross the right margin, but never on a line's first item, so
        // an item too wide for the page overruns it instead.
        if (x + w > width - kMargin && x > kMargin) x = kMargin, y += kLegendRow;
        Group placed;
        placed.shapes = std::move(swatch);
        // The swatch, drawn around (0, 0), moves to the cursor; the words follow after the gap,
        // lowered 0.35 of the text size so they centre on the swatch.
        shift(placed, x, y);
        for (Shape& shape : placed.shapes) g.shapes.push_back(std::move(shape));
        g.shapes.emplace_back(Text{x + swatchw + kSwatchGap, y + kText * 0.35, std::string(text),
                                   kText, bold, Anchor::start, kInk});
        x += w + kItemGap;
    }
    void newline() {
        if (x > kMargin) x = kMargin, y += kLegendRow;
    }
};

// A legend star: no type, the palette's fill and edge for the named colour, the given radius and
// halo.
HexStar star(std::string_view colour, double radius, double halo = 0) {
    const std::string name(colour);
    return {"", name, {radius, starcolour(name), staredge(name), halo}};
}

}  // namespace

Group maplegend(double width, double top, double& bottom, const std::set<LifeCode>& drawn,
                const std::set<TravelZone>& zones) {
    Group g;
    g.kind = GroupKind::legend;
    g.title = "Legend";
    Flow flow{g, width, kMargin, top + kLegendRow / 2};
    // A swatch width of -kSwatchGap cancels the gap, so an item of words alone starts right at the
    // cursor.
    flow.place({}, -kSwatchGap, "Primary star by its colour:", true);
    for (std::string_view colour : kStarColours)
        flow.place(starmark({star(colour, 17)}, 5, 0), 10, colour);
    flow.newline();
    flow.place(starmark({star("White", 7)}, 3, 0), 6, "white dwarf");
    flow.place(starmark({star("Yellow", 17)}, 5, 0), 10, "dwarf");
    flow.place(starmark({star("Yellow", 42)}, 9, 0), 18, "giant: larger stars, larger discs");
    flow.place(starmark({star("Yellow", 17), star("Red", 13), star("Red", 13)}, 5, 0), 22,
               "small discs: its companion stars");
    flow.place(starmark({star("Red", 11, 1.9)}, 9, 0), 18,
               "dashed ring: a black hole, pulsar, nebula or other phenomenon");
    flow.place(starmark({star("Blue", 17)}, 5, 0), 10,
               "a dot: blue and blue-white stars, apart in grey");
    flow.newline();
    flow.place(gasgiantmark(7, 0), 14, "gas giants");
    flow.place(beltmark(5, 0), 10, "asteroid belts");
    bool intellect = false;
    // Slot 0 of kLegendLife is skipped. Intellect levels show only when drawn contains them; every
    // other level always shows.
    for (std::size_t slot = 1; slot < kLegendLife.size(); ++slot) {
        const LifeCode life = kLegendLife[slot];
        if (life.level == LifeLevel::intellect && !drawn.contains(life)) continue;
        intellect = intellect || life.level == LifeLevel::intellect;
        flow.place(lifemark(life.level, 5, 0, kMarkSize), 10, levelname(life));
    }
    // With no intellect level drawn, a single generic intellect entry at degree 0 still explains
    // the mark.
    if (!intellect) {
        const LifeCode any{LifeLevel::intellect, 0};
        flow.place(lifemark(any.level, 5, 0, kMarkSize), 10, levelname(any));
    }
    flow.place({airmark(5, 0, 4.2)}, 10, "a world with breathable air");
    const double sample = textwidth("Name", kText, true);
    // Centred at half its bold width, the sample name starts at the swatch's left edge.
    flow.place({hexname("Name", sample / 2, kText * 0.35, true)}, sample,
               "bold: breathable air or intellect");
    for (const TravelZone zone : zones) {
        // The none zone gets no entry.
        if (zone == TravelZone::none) continue;
        flow.place({zonering(zone, 7, 0, 7)}, 14, std::string(zoneword(zone)) + " zone");
    }
    flow.place({}, -kSwatchGap,
               "Marks cover the planets and moons the readout lists; life is the most advanced.");
    flow.place({}, -kSwatchGap, "0208: column 02, row 08.");
    flow.place({}, -kSwatchGap, kMapScale);
    // Half a row below the last line's middle, the legend's lower edge.
    bottom = flow.y + kLegendRow / 2;
    return g;
}

}  // namespace orrinth
