#pragma once

#include <string>

#include "core/numformat.h"
#include "core/records.h"
#include "diagram/scene.h"

namespace orrinth {

// A disc's radius in pixels from the diameter (Earth = 1), giants capped.
double planetradius(long double diameter);

// Half the width a planet's column needs: disc, rings, label and moons.
double planethalf(const Planet& p, const std::string& label);
inline constexpr double kBeltHalf = 7;

// Where one body's column stands: `x` where it is drawn, `truex` its distance on
// the axis; a leader joins the two.
struct ColumnPlace {
    double x = 0;
    double truex = 0;
};

// The planet's disc, rings, life mark, "3 T" label and leader; its reported
// moons are a child group of their own.
Group planetgroup(const Planet& p, const std::string& name, int number, ColumnPlace at,
                  const NumFormat& fmt);
// An asteroid belt: a band of small dots, titled with its readout line.
Group beltgroup(const Planet& p, ColumnPlace at, const NumFormat& fmt);

// The life mark: a small dark diamond with a light rim.
Polygon lifemark(double cx, double cy, double size);

}  // namespace orrinth
