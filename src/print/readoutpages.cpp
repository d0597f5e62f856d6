/*
 * Lays out a readout's text for printed pages with Pango and splits it into pages. The constructor
 * drops carriage returns and derives tab stops from the widest field in each tab-separated column.
 * It then cuts the text into layouts of up to 24 paragraphs that share one context, and walks
 * every line once to give it a page and a baseline. drawtext and drawbands only replay that result
 * onto a cairo context. The layouts must outlive lines_, because each Line points into one of
 * them.
 */
#include "print/readoutpages.h"

#include <algorithm>

namespace orrinth {

namespace {

// The desktop's readout font: Tahoma at 8 points, which is DejaVu Sans where
// Tahoma is missing.
constexpr const char* kFont = "DejaVu Sans, Tahoma, sans-serif 8";
constexpr double kBandLines = 1.5;

// Pango sizes are in 1/PANGO_SCALE units; at readoutcontext's resolution of 72 these are fractions
// of a PDF point.
double points(int pangounits) {
    return static_cast<double>(pangounits) / PANGO_SCALE;
}

// Replaces the probe's text, so each call measures only its own string, unwrapped, by its logical
// width.
double textwidth(PangoLayout* layout, std::string_view text) {
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    int width = 0;
    pango_layout_get_size(layout, &width, nullptr);
    return points(width);
}

// Always returns at least one part: empty text gives one empty part, and a trailing mark gives a
// trailing empty one, so "a\tb\t" splits into "a", "b" and "".
std::vector<std::string_view> splitby(std::string_view text, char mark) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(mark, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// Each column as wide as its widest field plus a gap, as the desktop sets them;
// none (the default stops) when that would break a line.
PangoTabArray* readouttabs(cairo_t* cr, const std::string& text, double width) {
    PangoLayout* probe = readoutlayout(cr);
    std::vector<double> columns;
    for (std::string_view line : splitby(text, '\n')) {
        const std::vector<std::string_view> fields = splitby(line, '\t');
        // Lines without a tab set no column, so prose paragraphs never widen the table.
        if (fields.size() < 2) continue;
        columns.resize(std::max(columns.size(), fields.size()));
        for (std::size_t i = 0; i < fields.size(); ++i)
            columns[i] = std::max(columns[i], textwidth(probe, fields[i]));
    }
    // The gap after each column is the width of two letters n in the same font.
    const double gap = textwidth(probe, "nn");
    g_object_unref(probe);
    // Reached only when no line had a tab, so there is nothing to align.
    if (columns.size() < 2) return nullptr;
    double total = 0;
    for (const double column : columns) total += column + gap;
    // The last column has no gap after it: columns of 100, 80 and 120 with a 10-point gap need 320
    // points, and a narrower text width falls back to the default stops.
    if (total - gap > width) return nullptr;
    // One stop per column but the last, at the start of the next column, so those columns give
    // stops at 110 and 200. Positions are in Pango units, not pixels, and the caller frees the
    // array.
    PangoTabArray* tabs = pango_tab_array_new(static_cast<int>(columns.size()) - 1, FALSE);
    double x = 0;
    for (std::size_t i = 0; i + 1 < columns.size(); ++i) {
        x += columns[i] + gap;
        pango_tab_array_set_tab(tabs, static_cast<int>(i), PANGO_TAB_LEFT,
                                static_cast<int>(x * PANGO_SCALE));
    }
    return tabs;
}

// Pango counts characters from a layout's start for every paragraph it lays
// out, so a readout of hundreds of lines is cut into layouts of this many
// paragraphs; paragraphs are laid out alone, so the lines are the same.
constexpr std::size_t kParagraphsPerLayout = 24;

// Ends a chunk at every 24th newline and drops that newline, since the layouts are stacked without
// a gap. The remainder is always pushed, even when it is empty.
std::vector<std::string_view> chunks(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' || ++count < kParagraphsPerLayout) continue;
        parts.push_back(text.substr(start, i - start));
        start = i + 1;
        count = 0;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// Dropping '\r' turns CRLF into single paragraph breaks; a form feed becomes a plain paragraph
// break, not a page break.
std::string withoutcr(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text)
        if (c != '\r') out += c == '\f' ? '\n' : c;
    return out;
}

}  // namespace

PangoContext* readoutcontext(cairo_t* cr) {
    // The caller owns the returned context.
    PangoContext* context = pango_cairo_create_context(cr);
    pango_cairo_context_set_resolution(context, 72);  // a point is a unit of the PDF
    return context;
}

PangoLayout* readoutlayout(cairo_t* cr, bool bold) {
    // The layout keeps its own reference to the context, so the temporary one can be released
    // here.
    PangoContext* context = readoutcontext(cr);
    PangoLayout* layout = readoutlayout(context, bold);
    g_object_unref(context);
    return layout;
}

PangoLayout* readoutlayout(PangoContext* context, bool bold) {
    PangoLayout* layout = pango_layout_new(context);
    PangoFontDescription* font = pango_font_description_from_string(kFont);
    if (bold) pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    return layout;
}

PageFrame readoutframe(cairo_t* cr, PaperSize paper) {
    PangoLayout* layout = readoutlayout(cr);
    int lineheight = 0;
    // "Xg" spans a capital's top and a descender, which gives the height of a full line.
    pango_layout_set_text(layout, "Xg", -1);
    pango_layout_get_size(layout, nullptr, &lineheight);
    g_object_unref(layout);
    // Only the paper and the band are set; the frame's other fields keep their defaults.
    PageFrame frame{paper};
    frame.band = kBandLines * points(lineheight);
    return frame;
}

ReadoutPages::ReadoutPages(cairo_t* cr, std::string_view text, PaperSize paper, double firstoffset)
    : context_(readoutcontext(cr)), frame_(readoutframe(cr, paper)), firstoffset_(firstoffset) {
    const std::string plain = withoutcr(text);
    // The stops come from the whole text, not from each chunk, so columns line up across every
    // layout and page.
    PangoTabArray* tabs = readouttabs(cr, plain, frame_.textwidth());
    for (const std::string_view part : chunks(plain)) {
        PangoLayout* layout = readoutlayout(context_);
        // These are kept until destruction because each Line in lines_ points into one of these
        // layouts.
        layouts_.push_back(layout);
        pango_layout_set_width(layout, static_cast<int>(frame_.textwidth() * PANGO_SCALE));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        // pango_layout_set_tabs copies the array, so the one made here is freed after the loop.
        if (tabs) pango_layout_set_tabs(layout, tabs);
        pango_layout_set_text(layout, part.data(), static_cast<int>(part.size()));
    }
    if (tabs) pango_tab_array_free(tabs);

    // The lines stacked by their own heights, as a layout's iterator places
    // them without spacing (and without counting characters again per line).
    double top = 0;
    // The y at which the current page's first line begins, on the same running scale as top.
    double pagetop = 0;
    int page = 0;
    for (PangoLayout* layout : layouts_) {
        for (GSList* item = pango_layout_get_lines_readonly(layout); item; item = item->next) {
            auto* line = static_cast<PangoLayoutLine*>(item->data);
            PangoRectangle logical;
            pango_layout_line_get_extents(line, nullptr, &logical);
            const double y0 = top;
            const double y1 = top + points(logical.height);
            // Page 0 gives up firstoffset_ points of room to whatever is drawn above its text.
            const double room = frame_.textheight() - (page == 0 ? firstoffset_ : 0);
            // A page's first line stays even when too tall, except below an offset.
            const bool later = y0 > pagetop || (page == 0 && firstoffset_ > 0);
            // With 700 points of room and 10-point lines, the line from 690 to 700 still fits on
            // page 0. The next one, from 700 to 710, goes past it and starts page 1 with pagetop
            // 700.
            if (y1 - pagetop > room && later) {
                ++page;
                pagetop = y0;
            }
            // logical.y is the line's top relative to its baseline, so subtracting it moves from
            // top to baseline. A line with top 100 and ascent 8, on a page starting at 90, gets
            // baseline 18.
            lines_.push_back({line, page, y0 - points(logical.y) - pagetop});
            top = y1;
        }
    }
    // Empty text still yields one page.
    pages_ = page + 1;
}

ReadoutPages::~ReadoutPages() {
    for (PangoLayout* layout : layouts_) g_object_unref(layout);
    g_object_unref(context_);
}

// Scans every line for each page. Page 0's lines are pushed down by firstoffset_, matching the
// room the constructor allowed them.
void ReadoutPages::drawtext(cairo_t* cr, int page) const {
    for (const Line& line : lines_) {
        if (line.page != page) continue;
        const double offset = line.page == 0 ? firstoffset_ : 0;
        cairo_move_to(cr, frame_.margin, frame_.texttop() + offset + line.baseline);
        // pango_cairo_show_layout_line draws with the current point on the line's baseline, which
        // is why baselines are stored.
        pango_cairo_show_layout_line(cr, line.line);
    }
}

void ReadoutPages::drawbands(cairo_t* cr, const std::string& heading, int number, int of) const {
    drawbands(cr, heading, "Page " + std::to_string(number) + " of " + std::to_string(of));
}

void ReadoutPages::drawbands(cairo_t* cr, const std::string& heading,
                             const std::string& foot) const {
    const int width = static_cast<int>(frame_.textwidth() * PANGO_SCALE);
    // Bold and ellipsized in the middle, the heading stays on one line however long it is.
    PangoLayout* top = readoutlayout(context_, true);
    pango_layout_set_width(top, width);
    pango_layout_set_ellipsize(top, PANGO_ELLIPSIZE_MIDDLE);
    pango_layout_set_text(top, heading.c_str(), static_cast<int>(heading.size()));
    cairo_move_to(cr, frame_.margin, frame_.margin);
    pango_cairo_show_layout(cr, top);
    g_object_unref(top);

    PangoLayout* footline = readoutlayout(context_);
    pango_layout_set_width(footline, width);
    pango_layout_set_alignment(footline, PANGO_ALIGN_CENTER);
    pango_layout_set_text(footline, foot.c_str(), static_cast<int>(foot.size()));
    int height = 0;
    pango_layout_get_size(footline, nullptr, &height);
    // The foot's bottom rests on the bottom margin: with a 36-point margin, a 792-point sheet and
    // a 10-point foot, it starts at 746.
    cairo_move_to(cr, frame_.margin, frame_.paper.height - frame_.margin - points(height));
    pango_cairo_show_layout(cr, footline);
    g_object_unref(footline);
}

}  // namespace orrinth
