#pragma once

#include <vector>

namespace orrinth {

// Centres for columns that want to stand at `wanted` (in increasing order) with
// the given half widths, at least `gap` apart, within [left, right], in the same
// order, moved as little as possible (least squares). Columns that cannot fit
// are squeezed evenly.
std::vector<double> spread(const std::vector<double>& wanted, const std::vector<double>& half,
                           double gap, double left, double right);

}  // namespace orrinth
