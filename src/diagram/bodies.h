#pragma once

#include <string>

#include "core/numformat.h"
#include "core/records.h"
#include "diagram/layout.h"
#include "diagram/legend.h"
#include "diagram/scene.h"

namespace orrinth {

// A disc's radius in pixels from the diameter (Earth = 1), giants capped.
double planetradius(long double diameter);

// One body's column, drawn around x = 0 from the planet row down to `foot`;
// the panel moves it to its place and then adds its leader.
struct Column {
    Group group;
    double foot = 0;
};

// The planet's disc, rings, breathable-air ring, life mark, "3 T" label with the
// life in a word or two below, and its reported moons as a child group.
Column planetcolumn(const Planet& p, const std::string& name, int number, const Measures& m,
                    const NumFormat& fmt, Used& used);
// Where one of the zones' boundary lines crosses the moon rows under the
// planet, the chip behind its label grows to hold the rows too.
void backmoonrows(Group& planet, const std::vector<Line>& edges);
// An asteroid belt: a band of small dots, titled with its readout line.
Column beltcolumn(const Planet& p, const Measures& m, const NumFormat& fmt);

// The thin line from a column's foot at x to the body's true distance on the
// axis at truex, and the dot there.
void addleader(Group& g, double x, double truex, double foot, double axisy);

}  // namespace orrinth
