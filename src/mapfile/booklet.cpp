/*
 * Draws a map's booklet onto a PageTarget. front() draws the cover and, on a sector, one page for
 * each subsector, recording their outline bookmarks. sheet() then draws one hex's summary, diagram
 * and readout pages, bookmarked under its subsector or under the cover. front must run before any
 * sheet, since parentof reads the bookmarks front stores. Links on the map pages point at named
 * destinations, "hex" plus the hex code or "subsector" plus a letter, which sheet and front place.
 * BookletWriter hands on the PDF bytes after each step, and drawbooklet summarises a copy of the
 * map and makes each shown hex's system with one SystemMaker.
 */
#include "mapfile/booklet.h"

#include <cmath>
#include <optional>

#include "flow/diagramof.h"
#include "flow/systemmaker.h"
#include "mapfile/keptmap.h"
#include "print/diagrampage.h"
#include "print/pdfdocument.h"
#include "print/readoutpages.h"
#include "print/scenepainter.h"
#include "print/textblock.h"
#include "readout/fillup.h"
#include "region/hexdrawing.h"
#include "region/maplayout.h"
#include "region/mapnames.h"
#include "region/mapscene.h"
#include "region/playersmap.h"
#include "region/subsectorpage.h"

namespace orrinth {

namespace {

// The room a subsector map is drawn for, so it prints at its own size.
constexpr double kMapMargin = 10 * 72 / 25.4;
constexpr double kGap = 8;  // points between a sheet's summary, diagram and readout

// The hex written 0101 gets the destination hex0101; links and destinations both build their names
// here, so they always match.
std::string hexdest(Hex hex) {
    return "hex" + hexcode(hex);
}

std::string subsectordest(char letter) {
    return std::string("subsector") + letter;
}

// Where links lead; the names are digits and letters, so they need no quoting.
void destination(cairo_t* cr, const std::string& name) {
    // An empty begin/end pair marks a named destination on the current page for links with the
    // same dest to reach.
    const std::string attributes = "name='" + name + "'";
    cairo_tag_begin(cr, CAIRO_TAG_DEST, attributes.c_str());
    cairo_tag_end(cr, CAIRO_TAG_DEST);
}

void link(cairo_t* cr, const std::string& to, const Area& at) {
    // cairo reads rect as x, y, width and height in the page's units, which is what an Area holds.
    const std::string attributes = "dest='" + to + "' rect=[" + std::to_string(at.x) + " " +
                                   std::to_string(at.y) + " " + std::to_string(at.width) + " " +
                                   std::to_string(at.height) + "]";
    cairo_tag_begin(cr, CAIRO_TAG_LINK, attributes.c_str());
    cairo_tag_end(cr, CAIRO_TAG_LINK);
}

// A picture's pixels on its page.
struct Placing {
    Area at;
    double scale;
    // Scales picture units by `scale` and offsets by the placed origin: with at.x 20 and scale
    // 0.5, a left edge of 100 lands at 70.
    Area of(double left, double top, double right, double bottom) const {
        return {at.x + left * scale, at.y + top * scale, (right - left) * scale,
                (bottom - top) * scale};
    }
};

// The box around hexes first..last of a picture whose grid starts at `origin`.
Area around(const Placing& placing, GridOrigin origin, Hex first, Hex last) {
    // The box runs from first's centre, less one radius across and half a hex height down, to
    // last's centre plus the same. With a radius of 10, a single hex gives a box 20 wide and about
    // 17.32 tall.
    const Point a = hexcentre(first, origin);
    const Point b = hexcentre(last, origin);
    const double across = maplayout::kRadius;
    const double down = std::sqrt(3.0) * maplayout::kRadius / 2;
    return placing.of(a.x - across, a.y - down, b.x + across, b.y + down);
}

}  // namespace

Booklet::Booklet(const RegionMap& map, PageTarget& target) : map_(map), target_(target) {}

// Below a sector, every sheet hangs under the cover. On a sector, a sheet hangs under its
// subsector's bookmark, at index letter minus 'A', which front must already have stored.
int Booklet::parentof(Hex hex) const {
    if (map_.request.size != MapSize::sector) return cover_;
    return subsectors_[static_cast<std::size_t>(subsectorof(hex) - 'A')];
}

bool Booklet::front() {
    const PaperSize paper = target_.paper();
    // The paper less kMapMargin on every side: about 28.35 points, that is 10 mm at 72 points to
    // the inch.
    const Area room{kMapMargin, kMapMargin, paper.width - 2 * kMapMargin,
                    paper.height - 2 * kMapMargin};
    cairo_t* cr = target_.cr();
    const auto draw = [&](const Scene& scene) {
        const Area at = placescene(scene, room);
        drawscene(cr, scene, at);
        // The scale is the placed width over the scene's width; a zero-width scene gets scale 0
        // instead of a division by zero.
        return Placing{at, scene.width > 0 ? at.width / scene.width : 0};
    };
    const auto hexlinks = [&](const Placing& placing, GridOrigin origin, const HexBox& box) {
        for (const HexSummary& hex : map_.hexes) {
            const Hex h = hex.site.hex;
            // Only hexes that showswhole accepts get links, the same hexes for which sheet places
            // a destination.
            if (inbox(box, h) && showswhole(map_, h))
                link(cr, hexdest(h), around(placing, origin, h, h));
        }
    };

    const bool sector = map_.request.size == MapSize::sector;
    // Its id becomes the parent of every sheet on a map smaller than a sector.
    cover_ = target_.bookmark(0, maptitle(map_));
    const Placing cover = draw(mapscene(map_));
    const GridOrigin origin = gridorigin(map_.request.size);
    // Smaller than a sector: the cover links every hex of the whole grid and is the only front
    // page.
    if (!sector) {
        hexlinks(cover, origin, wholegrid(mapshape(map_.request.size)));
        return target_.endpage();
    }
    // On a sector, the cover links each subsector's box, from its top-left hex to its bottom-right
    // hex, to that subsector's page.
    for (char letter = 'A'; letter < 'A' + kSubsectorLetters; ++letter) {
        const HexBox box = subsectorbox(letter);
        link(cr, subsectordest(letter),
             around(cover, origin, {box.left, box.top},
                    {box.left + box.columns - 1, box.top + box.rows - 1}));
    }
    if (!target_.endpage()) return false;
    for (char letter = 'A'; letter < 'A' + kSubsectorLetters; ++letter) {
        // Placed before the page is drawn, so links to this subsector land on the page that
        // follows.
        destination(cr, subsectordest(letter));
        subsectors_[static_cast<std::size_t>(letter - 'A')] =
            target_.bookmark(0, subsectortitle(map_, letter));
        const MapPage page = subsectorpage(map_, letter);
        hexlinks(draw(page.scene), page.origin, subsectorbox(letter));
        if (!target_.endpage()) return false;
    }
    return true;
}

// A hidden hex gets no sheet but returns true, so the caller goes on to the next hex.
bool Booklet::sheet(std::size_t i, const Generation& g) {
    const HexSummary& hex = map_.hexes[i];
    const Hex h = hex.site.hex;
    if (!showswhole(map_, h)) return true;
    cairo_t* cr = target_.cr();
    destination(cr, hexdest(h));
    target_.bookmark(parentof(h), hexcode(h) + " " + hex.site.name);

    const PageFrame frame = readoutframe(cr, target_.paper());
    std::vector<std::string> facts = hexgroup(map_, hex, {}).facts;
    facts.erase(facts.begin());  // the place, which the heading gives
    std::string lines;
    for (const std::string& fact : facts) lines.append(fact).append("\n");
    // Drops the last newline, so the summary does not end on a blank line.
    if (!lines.empty()) lines.pop_back();
    const TextBlock summary(cr, lines, frame.textwidth());
    // The diagram fills the text area below the summary and one gap.
    const double below = summary.height() + kGap;
    const Scene diagram = systemscene(g, {}, DiagramLayout::print);
    const Area at = placescene(diagram, {frame.margin, frame.texttop() + below, frame.textwidth(),
                                         frame.textheight() - below});
    // The readout is given the height the summary, the diagram and their two gaps take before it
    // starts.
    const ReadoutPages text(cr, combinedtext(g.texts), frame.paper, below + at.height + kGap);
    const std::string heading = hexplace(map_, h) + ": " + hex.site.name;
    for (int page = 0; page < text.pages(); ++page) {
        // Page numbers come from the target, so sheets number on from the front pages.
        text.drawbands(cr, heading, "Page " + std::to_string(target_.page()));
        // The summary and the diagram are drawn only on the readout's first page.
        if (page == 0) {
            summary.draw(cr, frame.margin, frame.texttop());
            drawscene(cr, diagram, at);
        }
        text.drawtext(cr, page);
        // Stops as soon as the target wants no more pages.
        if (!target_.endpage()) return false;
    }
    return true;
}

namespace {

// Takes the map by non-const reference, because header summarises it in place before any sheet is
// drawn.
class BookletWriter final : public MapWriter {
  public:
    BookletWriter(RegionMap& map, Paper paper) : map_(map), doc_(papersize(paper), maptitle(map)) {}
    void header(std::string& out) override {
        summarisemap(map_);
        // Built only here, after summarising, because Booklet keeps references to the map and the
        // document.
        booklet_.emplace(map_, doc_);
        booklet_->front();
        // Moves out whatever the document has written so far, so the output grows step by step
        // rather than at the end.
        out += doc_.takebytes();
    }
    void hex(std::size_t i, const Generation& g, std::string& out) override {
        booklet_->sheet(i, g);
        out += doc_.takebytes();
    }
    void footer(std::string& out) override {
        // Finishing writes the document's last bytes, which are then taken as well.
        doc_.finish();
        out += doc_.takebytes();
    }

  private:
    RegionMap& map_;
    PdfDocument doc_;
    std::optional<Booklet> booklet_;
};

}  // namespace

std::unique_ptr<MapWriter> mapbooklet(RegionMap& map, Paper paper) {
    return std::make_unique<BookletWriter>(map, paper);
}

bool drawbooklet(const RegionMap& map, PageTarget& target) {
    // Summarises a copy, so the caller's map is left as it was.
    RegionMap whole = map;
    summarisemap(whole);
    Booklet booklet(whole, target);
    if (!booklet.front()) return false;
    // Made with the map's flags and the default NumFormat; each make's result is valid only until
    // the next, so each sheet draws it at once.
    SystemMaker maker(whole.request.flags);
    for (std::size_t i = 0; i < whole.hexes.size(); ++i) {
        const HexSite& site = whole.hexes[i].site;
        // Hidden hexes are skipped before their systems are made, so no system is made only to be
        // thrown away.
        if (!showswhole(whole, site.hex)) continue;
        if (!booklet.sheet(i, maker.make(site.seed, site.name))) return false;
    }
    return true;
}

}  // namespace orrinth
