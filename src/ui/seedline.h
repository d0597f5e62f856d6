#pragma once

#include <optional>

#include <QString>

#include "core/numformat.h"
#include "flow/generation.h"
#include "readout/remakecommand.h"

class QLabel;

namespace orrinth {

// The line under the readout that says how to make the system again:
// "Seed 123456 · Continue 2 · Core · Dark · Nova". Empty without a seed.
QString seedLine(const std::optional<SystemSeed>& origin, const RegionFlags& flags);

// What orrinth-gen needs to write `g` again, byte for byte, with the window's
// decimal separator `fmt`; none for a system read from a file without a seed.
std::optional<RemakeOptions> remakeOptions(const Generation& g, const NumFormat& fmt);

// The seed line's tooltip and its context menu, "Copy seed" and "Copy command"
// (the orrinth-gen command); nothing without a seed.
void offerRemake(QLabel& line, const Generation& g, const NumFormat& fmt);

}  // namespace orrinth
