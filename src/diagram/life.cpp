/*
 * Decides what a body's life and air look like on the diagram. Life codes map to legend slots,
 * short words and full names, and a gas list with pressure and surface temperature decides
 * breathable air. lifemark and airmark give the shapes, and markgroup wraps shapes in a titled
 * group. Every life mark is painted by markpaint, so a hollow mark and a filled one swap the panel
 * and mark colours.
 */
#include "diagram/life.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "diagram/palette.h"

namespace orrinth {

namespace {

// clang-format off
// level                   legend
constexpr std::array<std::string_view, kLifeLevels> kLevelNames = {
    "",
    "Prebiotic molecules or unicellular life",
    "Lichen, mosses, algae or plants",
    "Complex life",
    "Intellect",
};
// clang-format on

constexpr std::size_t kLongestWord = 14;

// Bounds on oxygen's partial pressure, in millibars, for breathable air.
constexpr double kLeastOxygen = 100;  // millibars
constexpr double kMostOxygen = 500;
// Bounds on the surface temperature in degrees C; both ends count as breathable.
constexpr int kColdest = -20;  // degrees C
constexpr int kHottest = 45;

// A filled mark has the mark colour inside a 1 px panel-coloured edge; a hollow mark has the panel
// colour inside a 1.5 px edge in the mark colour.
Paint markpaint(bool filled) {
    return {filled ? std::optional<Colour>(kLifeMark) : std::optional<Colour>(kPanelFill),
            filled ? kPanelFill : kLifeMark, filled ? 1.0 : 1.5, 1, false};
}

// Ten points 36 degrees apart, starting straight up, alternate between the full size and 0.45 of
// it, which makes a five-pointed star.
Polygon star(double cx, double cy, double size) {
    Polygon p;
    for (int i = 0; i < 10; ++i) {
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double r = i % 2 == 0 ? size : size * 0.45;
        p.points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    p.paint = markpaint(true);
    return p;
}

}  // namespace

// Levels below intellect use their own value as the slot. Intellect degrees are clamped to 1..3,
// so with five levels degree 1 lands on slot 4 and degree 3 on slot 6, matching kLegendLife.
std::size_t legendslot(LifeCode code) {
    if (code.level != LifeLevel::intellect) return static_cast<std::size_t>(code.level);
    // Intellect 1+ takes the level's own slot, the higher degrees the ones after it.
    return static_cast<std::size_t>(kLifeLevels - 2 + std::clamp(code.intellect, 1, 3));
}

std::string lifeword(std::string_view life) {
    const LifeCode code = lifecode(life);
    if (code.level == LifeLevel::none) return {};
    // The word is the text before the first comma or " (", whichever comes earlier; text with
    // neither is kept whole.
    std::string word(life.substr(0, std::min(life.find(','), life.find(" ("))));
    // "Prebiotic molecules" and "Unicellular life" say it in their first word.
    if (word.size() > kLongestWord) word.resize(std::min(word.find(' '), word.size()));
    // "Mammals (Intellect 3+), flowering plants" gives "Mammals" and then " I3".
    if (code.intellect > 0) word += " I" + std::to_string(code.intellect);
    return word;
}

std::string levelname(LifeCode code) {
    std::string name(kLevelNames[static_cast<std::size_t>(code.level)]);
    if (code.intellect > 0) {
        const std::string n = std::to_string(code.intellect);
        name += " (I" + n + ": Intellect " + n + "+)";
    }
    return name;
}

// The air needs some nitrogen, and the oxygen percentages are summed over slots 1..n. The partial
// pressure is pressure times percent over 100, so 1013 mb at 21% gives about 213, inside 100..500.
bool breathable(const std::vector<atmos>& gases, int numgases, long double pressure, int surftemp) {
    const int n = lastslot(numgases, gases);
    bool nitrogen = false;
    long double oxygen = 0;
    for (int g = 1; g <= n; ++g) {
        const atmos& gas = gases[static_cast<std::size_t>(g)];
        nitrogen = nitrogen || gas.gas == "Nitrogen";
        if (gas.gas == "Oxygen") oxygen += gas.percent;
    }
    const long double partial = pressure * oxygen / 100;
    return nitrogen && partial >= kLeastOxygen && partial <= kMostOxygen && surftemp >= kColdest &&
           surftemp <= kHottest;
}

std::vector<Shape> lifemark(LifeLevel level, double cx, double cy, double size) {
    Polygon diamond;
    diamond.points = {{cx, cy - size}, {cx + size, cy}, {cx, cy + size}, {cx - size, cy}};
    switch (level) {
        case LifeLevel::none:
            return {};
        case LifeLevel::simple:
            diamond.paint = markpaint(false);
            return {diamond};
        case LifeLevel::plants: {
            Polygon triangle;
            const double s = size * 1.1;
            triangle.points = {{cx, cy - s}, {cx + s, cy + s * 0.8}, {cx - s, cy + s * 0.8}};
            triangle.paint = markpaint(true);
            return {triangle};
        }
        case LifeLevel::complex:
            diamond.paint = markpaint(true);
            return {diamond};
        case LifeLevel::intellect:
            // The star's tips reach 1.3 times size, and its inner points 0.45 of that.
            return {star(cx, cy, size * 1.3)};
    }
    // Reached only for a level value outside the listed cases, which gets no mark.
    return {};
}

Group markgroup(std::string title, std::vector<Shape> shapes) {
    Group g;
    g.kind = GroupKind::note;
    g.title = std::move(title);
    g.shapes = std::move(shapes);
    return g;
}

// A 2 px ring with no fill, so whatever lies under it stays visible.
Circle airmark(double cx, double cy, double r) {
    return {cx, cy, r, {{}, kAirRing, 2, 1, false}};
}

}  // namespace orrinth
