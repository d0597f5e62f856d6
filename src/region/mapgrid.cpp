/*
 * Places a flat-topped hex grid in picture coordinates and draws it. hexcentre is the one
 * placement rule behind hexcorners, hexat, the outlines, numbers, borders, letters and subsector
 * names, so a change there moves all of them together. gridgroup adds a sector's shapes in layers:
 * subsector letters first, then the hex outlines, then darker borders between subsectors, then the
 * hex numbers. The HexBox form draws only outlines and numbers for a block of hexes.
 */
#include "region/mapgrid.h"

#include <cmath>

#include "diagram/palette.h"
#include "diagram/textfit.h"
#include "region/maplayout.h"

namespace orrinth {

namespace {

using namespace maplayout;

// The distance between row centres, a hex's height from flat edge to flat edge: with R = 42, about
// 72.7 px.
const double kRowStep = std::sqrt(3.0) * kRadius;

constexpr Colour kHexEdge{0xB9B4AA};
constexpr Colour kBorder{0x5A5F66};
constexpr Colour kLetterInk{0xECE8DF};
constexpr Colour kNameInk{0xC9C2B4};  // a subsector's name: read, yet behind the hexes
// Text size of a subsector's name.
constexpr double kSubsectorName = 30;
constexpr double kBorderWidth = 2;

bool inside(const MapShape& shape, Hex hex) {
    return hex.column >= 1 && hex.column <= shape.columns && hex.row >= 1 && hex.row <= shape.rows;
}

// The three edges a hex shares with the hexes right of it and below it, by
// its corners, and the neighbour across each: every edge of the grid once.
struct Edge {
    int from, to;  // corners
    Hex across;
};
std::array<Edge, 3> lateredges(Hex hex) {
    // An even column sits half a row lower, so its upper-right neighbour is in the same row; for
    // an odd column it is one row up.
    const bool lower = hex.column % 2 == 0;
    const int up = lower ? hex.row : hex.row - 1;
    // Corners follow hexcorners' numbering: edge 5-0 faces upper right, 0-1 lower right and 1-2
    // straight down.
    return {{{5, 0, {hex.column + 1, up}},
             {0, 1, {hex.column + 1, up + 1}},
             {1, 2, {hex.column, hex.row + 1}}}};
}

void borders(Group& g, const MapShape& shape, GridOrigin origin) {
    const Paint ink{{}, kBorder, kBorderWidth, 1, false};
    for (int c = 1; c <= shape.columns; ++c) {
        for (int r = 1; r <= shape.rows; ++r) {
            const Hex hex{c, r};
            const std::array<Point, 6> corners = hexcorners(hexcentre(hex, origin));
            for (const Edge& e : lateredges(hex)) {
                // An edge is drawn only when the hex across it lies on the map and in another
                // subsector, so the grid's outer edge gets no border. Example: 0810 and 0910 lie
                // in A and B.
                if (!inside(shape, e.across) || subsectorof(e.across) == subsectorof(hex)) continue;
                const Point a = corners[static_cast<std::size_t>(e.from)];
                const Point b = corners[static_cast<std::size_t>(e.to)];
                g.shapes.emplace_back(Line{a.x, a.y, b.x, b.y, ink});
            }
        }
    }
}

void letters(Group& g, const MapShape& shape, GridOrigin origin) {
    // One step per subsector. Each letter is centred between its subsector's first and last hex
    // centres and lowered 0.36 of its size, because the y of a Text is its baseline.
    for (int top = 1; top <= shape.rows; top += kSubsectorRows) {
        for (int left = 1; left <= shape.columns; left += kSubsectorColumns) {
            const Point a = hexcentre({left, top}, origin);
            const Point b =
                hexcentre({left + kSubsectorColumns - 1, top + kSubsectorRows - 1}, origin);
            const std::string letter(1, subsectorof({left, top}));
            g.shapes.emplace_back(Text{(a.x + b.x) / 2, (a.y + b.y) / 2 + kLetter * 0.36, letter,
                                       kLetter, true, Anchor::middle, kLetterInk});
        }
    }
}

// Unfilled, so a sector's letters show through: each an outline back to its start.
void outlines(Group& g, const HexBox& box, GridOrigin origin) {
    const Paint edge{{}, kHexEdge, 1, 1, false};
    for (int c = box.left; c < box.left + box.columns; ++c) {
        for (int r = box.top; r < box.top + box.rows; ++r) {
            const std::array<Point, 6> corners = hexcorners(hexcentre({c, r}, origin));
            Polygon outline{{corners.begin(), corners.end()}, edge};
            outline.points.push_back(corners[0]);
            g.shapes.emplace_back(std::move(outline));
        }
    }
}

void numbers(Group& g, const HexBox& box, GridOrigin origin) {
    for (int c = box.left; c < box.left + box.columns; ++c) {
        for (int r = box.top; r < box.top + box.rows; ++r) {
            const Point centre = hexcentre({c, r}, origin);
            // The number sits 25 px above the centre, near the top edge.
            g.shapes.emplace_back(Text{centre.x, centre.y + kCodeBase, hexcode({c, r}), kText,
                                       false, Anchor::middle, kSoftInk});
        }
    }
}

}  // namespace

double gridwidth(const MapShape& shape) {
    // Columns sit 1.5 R apart, plus a corner's R beyond each outer centre: 8 columns give 42 x
    // (10.5 + 2) = 525 px.
    return kRadius * (1.5 * (shape.columns - 1) + 2);
}

double gridheight(const MapShape& shape) {
    // One row step per row, plus half a step for the lowered even columns when there are two or
    // more columns: 10 rows give 10.5 x 72.7, about 764 px.
    return kRowStep * (shape.rows + (shape.columns > 1 ? 0.5 : 0));
}

Point hexcentre(Hex hex, GridOrigin origin) {
    const double lower = hex.column % 2 == 0 ? kRowStep / 2 : 0;
    // Hex 0101 centres at origin + (42, 36.4); 0201 is 63 px to the right of it and 36.4 px lower.
    return {origin.left + kRadius + 1.5 * kRadius * (hex.column - 1),
            origin.top + kRowStep / 2 + kRowStep * (hex.row - 1) + lower};
}

// Tests every hex in turn. A point on an edge shared by two hexes satisfies both tests and goes to
// the first one found: the lower column, then the lower row.
std::optional<Hex> hexat(const MapShape& shape, GridOrigin origin, Point p) {
    for (int c = 1; c <= shape.columns; ++c) {
        for (int r = 1; r <= shape.rows; ++r) {
            const Point centre = hexcentre({c, r}, origin);
            const double dx = std::abs(p.x - centre.x);
            const double dy = std::abs(p.y - centre.y);
            // Flat-topped: within the top and bottom edges and the four slanted ones.
            if (dy <= kRowStep / 2 && std::sqrt(3.0) * dx + dy <= std::sqrt(3.0) * kRadius)
                return Hex{c, r};
        }
    }
    return std::nullopt;
}

std::array<Point, 6> hexcorners(Point centre) {
    // h is half the hex's height; with y growing downward, corners 1 and 2 lie on the bottom edge
    // and 4 and 5 on the top.
    const double h = kRowStep / 2;
    return {{{centre.x + kRadius, centre.y},
             {centre.x + kRadius / 2, centre.y + h},
             {centre.x - kRadius / 2, centre.y + h},
             {centre.x - kRadius, centre.y},
             {centre.x - kRadius / 2, centre.y - h},
             {centre.x + kRadius / 2, centre.y - h}}};
}

HexBox wholegrid(const MapShape& shape) {
    return {1, 1, shape.columns, shape.rows};
}

HexBox subsectorbox(char letter) {
    // Letter 'G' is s = 6: column 1 + 2 x 8 = 17 and row 1 + 1 x 10 = 11, so the block runs from
    // 1711 to 2420.
    const int s = letter - 'A';
    return {1 + s % kSubsectorsAcross * kSubsectorColumns,
            1 + s / kSubsectorsAcross * kSubsectorRows, kSubsectorColumns, kSubsectorRows};
}

bool inbox(const HexBox& box, Hex hex) {
    // Right and bottom bounds are exclusive: a box starting at column 17 with 8 columns holds
    // columns 17 to 24.
    return hex.column >= box.left && hex.column < box.left + box.columns && hex.row >= box.top &&
           hex.row < box.top + box.rows;
}

Group gridgroup(const MapShape& shape, GridOrigin origin) {
    Group g;
    g.kind = GroupKind::grid;
    const HexBox box = wholegrid(shape);
    // Letters go in first, under everything added after them.
    if (shape.size == MapSize::sector) letters(g, shape, origin);
    outlines(g, box, origin);
    if (shape.size == MapSize::sector) borders(g, shape, origin);
    numbers(g, box, origin);
    return g;
}

// No letters or borders, wherever the box lies in a sector.
Group gridgroup(const HexBox& box, GridOrigin origin) {
    Group g;
    g.kind = GroupKind::grid;
    outlines(g, box, origin);
    numbers(g, box, origin);
    return g;
}

void subsectornames(Group& grid, GridOrigin origin, const MapNames& names) {
    for (int s = 0; s < kSubsectorLetters; ++s) {
        const std::string& name = names.subsectors[static_cast<std::size_t>(s)];
        // Subsectors without a name are skipped. A name sits 1.4 of its size below the letter and
        // is fitted to the distance between its first and last column centres, 7 x 63 = 441 px.
        if (name.empty()) continue;
        const int left = 1 + s % kSubsectorsAcross * kSubsectorColumns;
        const int top = 1 + s / kSubsectorsAcross * kSubsectorRows;
        const Point a = hexcentre({left, top}, origin);
        const Point b = hexcentre({left + kSubsectorColumns - 1, top + kSubsectorRows - 1}, origin);
        const double room = b.x - a.x;
        grid.shapes.emplace_back(Text{(a.x + b.x) / 2,
                                      (a.y + b.y) / 2 + kLetter * 0.36 + kSubsectorName * 1.4,
                                      fittext(cleantext(name), kSubsectorName, true, room),
                                      kSubsectorName, true, Anchor::middle, kNameInk});
    }
}

}  // namespace orrinth
