#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace orrinth {

// An sRGB colour, 0xRRGGBB.
struct Colour {
    std::uint32_t rgb = 0;
    friend bool operator==(Colour, Colour) = default;
};

// How a shape is filled and outlined; no fill or no stroke when empty.
struct Paint {
    std::optional<Colour> fill;
    std::optional<Colour> stroke;
    double width = 1;    // stroke width
    double opacity = 1;  // of the whole shape
    bool dashed = false;
};

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
    double corner = 0;
    Paint paint;
};

struct Circle {
    double cx = 0, cy = 0, r = 0;
    Paint paint;
};

struct Ellipse {
    double cx = 0, cy = 0, rx = 0, ry = 0;
    Paint paint;
};

struct Line {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Paint paint;
};

struct Point {
    double x = 0, y = 0;
};

// A closed outline, or an open one when paint has no fill.
struct Polygon {
    std::vector<Point> points;
    Paint paint;
};

enum class Anchor { start, middle, end };

// One line of text, already cut to the room it has; y is the baseline.
struct Text {
    double x = 0, y = 0;
    std::string text;  // valid UTF-8 without control characters
    double size = 12;  // pixels
    bool bold = false;
    Anchor anchor = Anchor::start;
    Colour colour;
    // A stroke of this colour under the glyphs, so the text reads over the
    // lines and letters behind it; none when empty.
    std::optional<Colour> halo = std::nullopt;
    double halowidth = 0;
};

using Shape = std::variant<Rect, Circle, Ellipse, Line, Polygon, Text>;

// What a group of shapes stands for. Bodies and hexes are the things a reader
// looks up.
enum class GroupKind {
    heading,
    panel,
    zone,
    axis,
    star,
    planet,
    belt,
    moons,
    note,
    legend,
    companion,
    hex,  // a map's hex and the system it holds
    grid  // a map's hexes, numbers and borders
};

// Shapes drawn together, with the name a screen reader or a tooltip gives them.
struct Group {
    GroupKind kind = GroupKind::note;
    std::string title;               // the full name; empty: no title
    std::vector<std::string> facts;  // key values, one per line (tooltip, <desc>)
    std::vector<Shape> shapes;
    std::vector<Group> children;  // drawn after the shapes
};

// The whole picture in pixels, origin top left.
struct Scene {
    double width = 0;
    double height = 0;
    std::string title;  // the system-type sentence
    Colour background;
    std::vector<Group> groups;
    double widthmm = 0;  // the printed width of a picture meant for paper; 0: none
};

}  // namespace orrinth
