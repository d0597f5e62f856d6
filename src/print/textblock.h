#pragma once

#include <string_view>

#include <pango/pangocairo.h>

namespace orrinth {

// Lines in the readout's font, wrapped to a width, measured before they are drawn.
class TextBlock {
  public:
    TextBlock(cairo_t* cr, std::string_view text, double width, bool bold = false);
    ~TextBlock();
    TextBlock(const TextBlock&) = delete;
    TextBlock& operator=(const TextBlock&) = delete;

    double height() const;  // points
    void draw(cairo_t* cr, double x, double y) const;

  private:
    PangoLayout* layout_;
};

}  // namespace orrinth
