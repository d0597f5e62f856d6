#pragma once

#include "diagram/scene.h"

namespace orrinth {

// An axis-aligned box; empty when x0 > x1.
struct Box {
    double x0 = 1, y0 = 1, x1 = 0, y1 = 0;
    bool empty() const { return x0 > x1 || y0 > y1; }
    bool contains(double x, double y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
    bool inside(const Box& outer) const;
    void add(const Box& other);
};

// Where a shape puts ink, strokes and text (by the measured width) included.
Box shapebounds(const Shape& shape);
// A group's shapes and all its children.
Box groupbounds(const Group& group);

}  // namespace orrinth

namespace orrinth {

// Moves every shape of the group and its children.
void shift(Group& group, double dx, double dy);

}  // namespace orrinth
