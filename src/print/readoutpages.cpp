#include "print/readoutpages.h"

#include <algorithm>

namespace orrinth {

namespace {

// The desktop's readout font: Tahoma at 8 points, which is DejaVu Sans where
// Tahoma is missing.
constexpr const char* kFont = "DejaVu Sans, Tahoma, sans-serif 8";
constexpr double kBandLines = 1.5;

double points(int pangounits) {
    return static_cast<double>(pangounits) / PANGO_SCALE;
}

double textwidth(PangoLayout* layout, std::string_view text) {
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    int width = 0;
    pango_layout_get_size(layout, &width, nullptr);
    return points(width);
}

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
void settabs(cairo_t* cr, PangoLayout* layout, const std::string& text, double width) {
    PangoLayout* probe = readoutlayout(cr);
    std::vector<double> columns;
    for (std::string_view line : splitby(text, '\n')) {
        const std::vector<std::string_view> fields = splitby(line, '\t');
        if (fields.size() < 2) continue;
        columns.resize(std::max(columns.size(), fields.size()));
        for (std::size_t i = 0; i < fields.size(); ++i)
            columns[i] = std::max(columns[i], textwidth(probe, fields[i]));
    }
    const double gap = textwidth(probe, "nn");
    g_object_unref(probe);
    if (columns.size() < 2) return;
    double total = 0;
    for (const double column : columns) total += column + gap;
    if (total - gap > width) return;
    PangoTabArray* tabs = pango_tab_array_new(static_cast<int>(columns.size()) - 1, FALSE);
    double x = 0;
    for (std::size_t i = 0; i + 1 < columns.size(); ++i) {
        x += columns[i] + gap;
        pango_tab_array_set_tab(tabs, static_cast<int>(i), PANGO_TAB_LEFT,
                                static_cast<int>(x * PANGO_SCALE));
    }
    pango_layout_set_tabs(layout, tabs);
    pango_tab_array_free(tabs);
}

std::string withoutcr(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text)
        if (c != '\r') out += c == '\f' ? '\n' : c;
    return out;
}

}  // namespace

PangoLayout* readoutlayout(cairo_t* cr, bool bold) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoContext* context = pango_layout_get_context(layout);
    pango_cairo_context_set_resolution(context, 72);  // a point is a unit of the PDF
    pango_layout_context_changed(layout);
    PangoFontDescription* font = pango_font_description_from_string(kFont);
    if (bold) pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    return layout;
}

ReadoutPages::ReadoutPages(cairo_t* cr, std::string_view text, PaperSize paper)
    : layout_(readoutlayout(cr)), frame_{paper} {
    int lineheight = 0;
    pango_layout_set_text(layout_, "Xg", -1);
    pango_layout_get_size(layout_, nullptr, &lineheight);
    frame_.band = kBandLines * points(lineheight);

    const std::string plain = withoutcr(text);
    pango_layout_set_width(layout_, static_cast<int>(frame_.textwidth() * PANGO_SCALE));
    pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
    settabs(cr, layout_, plain, frame_.textwidth());
    pango_layout_set_text(layout_, plain.c_str(), static_cast<int>(plain.size()));

    PangoLayoutIter* iter = pango_layout_get_iter(layout_);
    double pagetop = 0;
    int page = 0;
    do {
        int y0 = 0, y1 = 0;
        pango_layout_iter_get_line_yrange(iter, &y0, &y1);
        if (points(y1) - pagetop > frame_.textheight() && points(y0) > pagetop) {
            ++page;
            pagetop = points(y0);
        }
        lines_.push_back({pango_layout_iter_get_line_readonly(iter), page,
                          points(pango_layout_iter_get_baseline(iter)) - pagetop});
    } while (pango_layout_iter_next_line(iter));
    pango_layout_iter_free(iter);
    pages_ = page + 1;
}

ReadoutPages::~ReadoutPages() {
    g_object_unref(layout_);
}

void ReadoutPages::drawtext(cairo_t* cr, int page) const {
    for (const Line& line : lines_) {
        if (line.page != page) continue;
        cairo_move_to(cr, frame_.margin, frame_.texttop() + line.baseline);
        pango_cairo_show_layout_line(cr, line.line);
    }
}

void ReadoutPages::drawbands(cairo_t* cr, const std::string& heading, int number, int of) const {
    const int width = static_cast<int>(frame_.textwidth() * PANGO_SCALE);
    PangoLayout* top = readoutlayout(cr, true);
    pango_layout_set_width(top, width);
    pango_layout_set_ellipsize(top, PANGO_ELLIPSIZE_MIDDLE);
    pango_layout_set_text(top, heading.c_str(), static_cast<int>(heading.size()));
    cairo_move_to(cr, frame_.margin, frame_.margin);
    pango_cairo_show_layout(cr, top);
    g_object_unref(top);

    PangoLayout* foot = readoutlayout(cr);
    pango_layout_set_width(foot, width);
    pango_layout_set_alignment(foot, PANGO_ALIGN_CENTER);
    const std::string words = "Page " + std::to_string(number) + " of " + std::to_string(of);
    pango_layout_set_text(foot, words.c_str(), static_cast<int>(words.size()));
    int height = 0;
    pango_layout_get_size(foot, nullptr, &height);
    cairo_move_to(cr, frame_.margin, frame_.paper.height - frame_.margin - points(height));
    pango_cairo_show_layout(cr, foot);
    g_object_unref(foot);
}

}  // namespace orrinth
