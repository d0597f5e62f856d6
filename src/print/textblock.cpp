/*
 * Wraps one string in the readout's font to a fixed width in a single layout, so a caller can read
 * its height to make room before drawing it at a top-left point.
 */
#include "print/textblock.h"

#include "print/readoutpages.h"

namespace orrinth {

TextBlock::TextBlock(cairo_t* cr, std::string_view text, double width, bool bold)
    : layout_(readoutlayout(cr, bold)) {
    // The width is in points; WORD_CHAR breaks inside a word only when the word alone is wider
    // than the line.
    pango_layout_set_width(layout_, static_cast<int>(width * PANGO_SCALE));
    pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_text(layout_, text.data(), static_cast<int>(text.size()));
}

TextBlock::~TextBlock() {
    g_object_unref(layout_);
}

double TextBlock::height() const {
    int height = 0;
    pango_layout_get_size(layout_, nullptr, &height);
    return static_cast<double>(height) / PANGO_SCALE;
}

void TextBlock::draw(cairo_t* cr, double x, double y) const {
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout_);
}

}  // namespace orrinth
