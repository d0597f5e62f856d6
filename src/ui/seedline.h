#pragma once

#include <optional>
#include <string>

#include <QString>

#include "flow/generation.h"

namespace orrinth {

// The line under the readout that says how to make the system again:
// "Seed 123456 · Continue 2 · Core · Dark · Nova". Empty without a seed.
QString seedline(const std::optional<SystemSeed>& origin, const RegionFlags& flags);

// The same as commands, for the line's tooltip:
// orrinth-gen --seed 123456 --name 'Kalora' --continue 2 --core
QString remakecommand(const char* program, const SystemSeed& origin, const std::string& name,
                      const RegionFlags& flags);

}  // namespace orrinth
