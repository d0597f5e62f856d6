/*
 * Lays out a planet's moon column under x. Class lines come first, each with a coloured dot and a
 * count and centred on x. Lines of entries follow for moons with life or breathable air, each
 * entry a titled group packed greedily into kMoonLineRoom. Along the way it records in used what
 * it drew and moves foot to the lowest ink. Entry numbers are positions in reportedmoons counted
 * from 1, so they match the moonfacts numbering.
 */
#include "diagram/moonrows.h"

#include "diagram/classwords.h"
#include "diagram/facts.h"
#include "diagram/layout.h"
#include "diagram/life.h"
#include "diagram/palette.h"
#include "diagram/textfit.h"

namespace orrinth {

namespace {

constexpr double kDotR = 3;
constexpr double kMarkR = 4.2;
// A mark's slot: its diameter plus 2 px before the next mark or the number.
constexpr double kMarkW = 2 * kMarkR + 2;
constexpr double kEntryGap = 6;

// One line of marks and numbers, each entry a moon with life or air.
struct Entry {
    LifeCode life;
    bool air;
    std::string number;
    double width;
};

// The marks present plus the bold number's width. It is used both to pack lines and to step from
// entry to entry.
double entrywidth(const Entry& e) {
    return (e.life.level != LifeLevel::none ? kMarkW : 0) + (e.air ? kMarkW : 0) +
           textwidth(e.number, kMoonText, true);
}

// "Moon 2: Complex life, breathable air", its marks and its number.
Group entrygroup(const Entry& e, double x, double y) {
    // Marks are centred 0.35 of the text size above the baseline, level with the number's letters.
    const double mid = y - kMoonText * 0.35;
    std::string title = "Moon " + e.number + ":";
    std::vector<Shape> shapes;
    if (e.life.level != LifeLevel::none) {
        title += " " + levelname(e.life);
        shapes = lifemark(e.life.level, x + kMarkR, mid, kMarkR);
        x += kMarkW;
    }
    if (e.air) {
        // The comma appears only when a life level comes before the air.
        title += e.life.level != LifeLevel::none ? ", breathable air" : " breathable air";
        shapes.emplace_back(airmark(x + kMarkR, mid, kMarkR - 0.6));
        x += kMarkW;
    }
    shapes.emplace_back(Text{x, y, e.number, kMoonText, true, Anchor::start, kInk});
    return markgroup(std::move(title), std::move(shapes));
}

}  // namespace

Group moonsgroup(const Planet& p, const std::string& planetname, double x, double top,
                 const NumFormat& fmt, Used& used, double& foot) {
    const std::vector<const moon*> moons = reportedmoons(p);
    Group g;
    g.kind = GroupKind::moons;
    g.title = planetname + " moons (" + integer(static_cast<std::int64_t>(moons.size())) + ")";
    g.facts = moonfacts(p, fmt);
    used.moons = used.moons || !moons.empty();
    double y = top;
    // Classes follow kClassWords order, and a class with no moons adds no line. One moon shows
    // just the letter; three show "D×3".
    for (const ClassWord& c : kClassWords) {
        int count = 0;
        for (const moon* m : moons) count += m->mclass == c.letter;
        if (count == 0) continue;
        used.classes.emplace(c.letter);
        const std::string text =
            std::string(c.letter) + (count > 1 ? "\u00D7" + integer(count) : std::string());
        // Dot diameter, a 3 px gap and the text, so the whole line centres on x.
        const double w = 2 * kDotR + 3 + textwidth(text, kMoonText, true);
        const double left = x - w / 2;
        g.shapes.emplace_back(Circle{left + kDotR,
                                     y - kMoonText * 0.35,
                                     kDotR,
                                     {classcolour(c.letter), kOutline, 0.7, 1, false}});
        g.shapes.emplace_back(
            Text{left + 2 * kDotR + 3, y, text, kMoonText, true, Anchor::start, kInk});
        foot = y + 3;
        y += layout::kLine;
    }

    std::vector<Entry> entries;
    for (std::size_t i = 0; i < moons.size(); ++i) {
        const moon& m = *moons[i];
        // The number comes from the moon's position before moons without marks are skipped, so it
        // always matches moonfacts.
        Entry e{lifecode(m.life), breathable(m), integer(static_cast<std::int64_t>(i + 1)), 0};
        if (e.life.level == LifeLevel::none && !e.air) continue;
        e.width = entrywidth(e);
        used.life[legendslot(e.life)] = true;
        used.air = used.air || e.air;
        used.moonmarks = true;
        entries.push_back(std::move(e));
    }
    // As many entries to a line as its room holds.
    for (std::size_t first = 0; first < entries.size();) {
        std::size_t last = first + 1;
        double w = entries[first].width;
        while (last < entries.size() && w + kEntryGap + entries[last].width <= kMoonLineRoom)
            w += kEntryGap + entries[last++].width;
        double at = x - w / 2;
        for (std::size_t i = first; i < last; ++i) {
            g.children.push_back(entrygroup(entries[i], at, y));
            at += entries[i].width + kEntryGap;
        }
        // Entry lines take foot 4 px below the baseline, one more than class lines, since marks
        // hang lower than the dots.
        foot = y + 4;
        y += layout::kLine;
        first = last;
    }
    return g;
}

}  // namespace orrinth
