/*
 * Draws one hex of a region map as a Group: a title, fact lines, the star mark with its
 * companions, the system name, and up to four small marks under the name for gas giants, belts,
 * life and breathable air. The map-level hexgroup starts from the summary the map shows, trims the
 * facts for unvisited hexes or player maps, then adds a travel-zone ring and a game master's note
 * from the hex's marks when there are any.
 */
#include "region/hexdrawing.h"

#include <algorithm>
#include <cmath>

#include "diagram/palette.h"
#include "diagram/textfit.h"
#include "readout/remakecommand.h"
#include "region/maplayout.h"
#include "region/playersmap.h"
#include "region/zonering.h"

namespace orrinth {

namespace {

using namespace maplayout;

constexpr double kHaloMost = 9.5;  // a phenomenon's ring stays clear of the number
constexpr double kCompanionR = 2.6;
// Companions sit in a row to the primary's right, one step apart.
constexpr double kCompanionStep = 4.6;
constexpr double kGiantR = 4;
constexpr double kAirR = 4.2;
constexpr double kLeastName = 9;    // a long name shrinks this far (6.75 pt) before it is cut
constexpr double kHaloWidth = 3;    // 1.5 px of paper each side of a standing-out name's strokes
constexpr double kDotShare = 0.36;  // a dotted star's centre dot, of its disc's radius

// The four places under the name, left to right.
enum class Place { gasgiants, belts, life, air };

double placex(Point centre, Place place) {
    // The four places are centred on the hex: indices 0..3 minus 1.5 give -1.5, -0.5, 0.5 and 1.5
    // steps from the centre.
    return centre.x + kMarkStep * (static_cast<int>(place) - 1.5);
}

std::string plural(int n, const std::string& one, const std::string& many) {
    // Only exactly one takes the singular, so zero reads "0 worlds".
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string command(const HexSummary& hex, const RegionFlags& flags) {
    // Only seed, name and flags are set, so the command never has --continue or --decimal-comma.
    const RemakeOptions options{.seed = hex.site.seed, .name = hex.site.name, .flags = flags};
    return "Seed " + std::to_string(hex.site.seed) + ": " + remakecommand("orrinth-gen", options);
}

std::string starsline(const HexSummary& hex) {
    // A lone star is shown without a letter; several are lettered A to D, and only the first four
    // are listed.
    if (hex.stars.size() == 1)
        return "Star: " + hex.stars[0].type + " (" + hex.stars[0].colour + ")";
    std::string line = "Stars:";
    constexpr std::string_view kLetters = "ABCD";
    for (std::size_t k = 0; k < hex.stars.size() && k < kLetters.size(); ++k) {
        line += (k == 0 ? " " : ", ") + std::string(1, kLetters[k]) + " " + hex.stars[k].type +
                " (" + hex.stars[k].colour + ")";
    }
    return line;
}

// A disc, and the dot of a colour that prints as another's grey.
void stardisc(std::vector<Shape>& out, double x, double y, double r, const HexStar& star,
              double width) {
    const StarLook& look = star.look;
    out.emplace_back(Circle{x, y, r, {look.fill, look.edge, width, 1, false}});
    // The centre dot takes the edge colour, marking blue and blue-white stars apart from others
    // that print as the same grey.
    if (dottedstar(star.colour))
        out.emplace_back(Circle{x, y, r * kDotShare, {look.edge, {}, 1, 1, false}});
}

}  // namespace

Text hexname(std::string_view name, double x, double y, bool standout) {
    const std::string clean = cleantext(name);
    const double wide = textwidth(clean, kText, standout);
    double size = kText;
    // A name wider than the room is shrunk in proportion, rounded down to a tenth of a point but
    // not below kLeastName: a name 1.5 times the room gets kText / 1.5, floored to 0.1; fittext
    // then cuts whatever still doesn't fit.
    if (wide > kNameRoom)
        size = std::max(kLeastName, std::floor(kText * kNameRoom / wide * 10) / 10);
    const std::string shown = fittext(clean, size, standout, kNameRoom);
    Text text{x, y, shown, size, standout, Anchor::middle, kInk};
    // The comma operator sets both halo fields only for a standing-out name.
    if (standout) text.halo = kPanelFill, text.halowidth = kHaloWidth;
    return text;
}

bool dottedstar(std::string_view colour) {
    return colour == "Blue" || colour == "Blue-white";
}

bool standsout(const HexSummary& hex) {
    // A hex stands out with any breathable world or with life at the intellect level.
    return hex.breathable > 0 || hex.life.level == LifeLevel::intellect;
}

double mapstarradius(const StarLook& look) {
    // The disc grows with the look's radius: a radius of 10 gives 2.5 + 1.6 = 4.1.
    return 2.5 + 0.16 * look.radius;
}

std::vector<Shape> starmark(const std::vector<HexStar>& stars, double x, double y) {
    std::vector<Shape> out;
    // No stars give no shapes.
    if (stars.empty()) return out;
    const StarLook& primary = stars.front().look;
    const double r = mapstarradius(primary);
    // The halo ring is drawn only for a positive halo, its radius r times halo but no more than
    // kHaloMost.
    if (primary.halo > 0) {
        out.emplace_back(Circle{
            x, y, std::min(r * primary.halo, kHaloMost), {{}, primary.edge, 0.8, 0.8, true}});
    }
    stardisc(out, x, y, r, stars.front(), 1);
    for (std::size_t i = 1; i < stars.size(); ++i) {
        // The first companion's centre lies the primary's radius plus its own to the right, each
        // later one kCompanionStep further, all set 0.45 r below the primary's centre.
        const double cx = x + r + kCompanionR + kCompanionStep * static_cast<double>(i - 1);
        stardisc(out, cx, y + r * 0.45, kCompanionR, stars[i], 0.8);
    }
    return out;
}

std::vector<Shape> gasgiantmark(double x, double y) {
    // A ringed disc, so it is not read as a star.
    return {Circle{x, y, kGiantR, {classcolour("J"), kOutline, 0.8, 1, false}},
            Ellipse{x, y, kGiantR * 1.7, kGiantR * 0.45, {{}, kOutline, 0.9, 1, false}}};
}

std::vector<Shape> beltmark(double x, double y) {
    std::vector<Shape> dots;
    // Five dots 2.2 apart, from x - 4.4 to x + 4.4, alternating 1.6 above and below the line.
    for (int i = 0; i < 5; ++i)
        dots.emplace_back(Circle{
            x - 4.4 + i * 2.2, y + (i % 2 == 0 ? -1.6 : 1.6), 1.2, {kBeltDots, {}, 1, 1, false}});
    return dots;
}

std::vector<std::string> hexfacts(const HexSummary& hex, MapSize size, const RegionFlags& flags) {
    std::string where = "Hex " + hexcode(hex.site.hex);
    // The subsector letter is added only on sector maps.
    if (size == MapSize::sector)
        where += ", subsector " + std::string(1, subsectorof(hex.site.hex));
    // The order matters: the map-level hexgroup keeps front() as the location and removes index 1
    // as the command.
    return {
        where,
        command(hex, flags),
        starsline(hex),
        "Planets: " + std::to_string(hex.planets) + ", gas giants " +
            std::to_string(hex.gasgiants) + ", asteroid belts " + std::to_string(hex.belts),
        "Most advanced life: " +
            (hex.life.level == LifeLevel::none ? std::string("none") : levelname(hex.life)),
        "Breathable worlds: " + std::to_string(hex.breathable),
        "Best world: " + bestworldline(hex),
    };
}

Group hexgroup(const HexSummary& hex, Point centre, MapSize size, const RegionFlags& flags) {
    Group g;
    g.kind = GroupKind::hex;
    g.title = hexcode(hex.site.hex) + " " + hex.site.name;
    g.facts = hexfacts(hex, size, flags);
    g.shapes = starmark(hex.stars, centre.x, centre.y + kStarY);
    g.shapes.emplace_back(hexname(hex.site.name, centre.x, centre.y + kNameBase, standsout(hex)));
    const double y = centre.y + kMarksY;
    // Each mark is added only for a positive count, as a child group labelled with its count.
    if (hex.gasgiants > 0) {
        g.children.push_back(markgroup("Gas giants: " + std::to_string(hex.gasgiants),
                                       gasgiantmark(placex(centre, Place::gasgiants), y)));
    }
    if (hex.belts > 0) {
        g.children.push_back(markgroup("Asteroid belts: " + std::to_string(hex.belts),
                                       beltmark(placex(centre, Place::belts), y)));
    }
    if (hex.life.level != LifeLevel::none) {
        g.children.push_back(
            markgroup(levelname(hex.life),
                      lifemark(hex.life.level, placex(centre, Place::life), y, kMarkSize)));
    }
    if (hex.breathable > 0) {
        g.children.push_back(
            markgroup("Breathable air: " + plural(hex.breathable, "world", "worlds"),
                      {airmark(placex(centre, Place::air), y, kAirR)}));
    }
    return g;
}

Group hexgroup(const RegionMap& map, const HexSummary& hex, Point centre) {
    const HexSummary shown = shownsummary(map, hex);
    Group g = hexgroup(shown, centre, map.request.size, map.request.flags);
    if (!showswhole(map, hex.site.hex)) {
        // An unvisited hex keeps only its location and stars, then "Not visited".
        g.facts = {g.facts.front(), starsline(shown), "Not visited"};
    } else if (map.audience == MapAudience::players) {
        // Player maps lose only the command line at index 1.
        g.facts.erase(g.facts.begin() + 1);  // the command
    }
    const HexMarks* marks = marksat(map, hex.site.hex);
    // Without marks there is no zone ring or note.
    if (marks == nullptr) return g;
    if (marks->zone != TravelZone::none) {
        // The ring goes to the front of the shapes, ahead of the star and name.
        g.shapes.insert(g.shapes.begin(), zonering(marks->zone, centre.x, centre.y, kZoneRing));
        g.facts.push_back("Travel zone: " + std::string(zoneword(marks->zone)));
    }
    // The note appears only on game master maps, and only when it isn't empty.
    if (map.audience == MapAudience::gm && !marks->note.empty())
        g.facts.push_back("Game master's note: " + marks->note);
    return g;
}

}  // namespace orrinth
