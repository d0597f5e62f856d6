#pragma once

#include <string>
#include <string_view>

#include "diagram/scene.h"

namespace orrinth {

// A standalone SVG 1.1 document of the scene. Numbers are written with two
// decimals at most and a '.' whatever the locale, so a scene always gives the
// same bytes. Every group with a title becomes a <g> whose first child is its
// <title>, followed by a <desc> of its facts joined by "; ". A picture for paper
// gives its width and height in millimetres.
std::string writesvg(const Scene& scene);

// Text as XML character data or attribute value: cleaned (see cleantext) and
// with &, <, >, " and ' escaped.
std::string xmlescape(std::string_view text);

// A coordinate as the SVG writes it: "12", "12.5", "-0.25".
std::string svgnumber(double value);

}  // namespace orrinth
