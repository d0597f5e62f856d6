#include "region/density.h"

#include <algorithm>
#include <array>

namespace orrinth {

namespace {

// clang-format off
// Chances a table player can roll: one in 36 is two sixes on 2d6, the others
// are faces of a d6.
// density             name         chance  in words
constexpr std::array<DensityInfo, 5> kDensities = {{
    {Density::rift,      "rift",      1, 36, "1 hex in 36"},
    {Density::sparse,    "sparse",    1,  6, "1 hex in 6"},
    {Density::scattered, "scattered", 1,  3, "1 hex in 3"},
    {Density::standard,  "standard",  1,  2, "1 hex in 2"},
    {Density::dense,     "dense",     2,  3, "2 hexes in 3"},
}};
// clang-format on

}  // namespace

const DensityInfo& densityinfo(Density density) {
    return kDensities[static_cast<std::size_t>(density)];
}

std::optional<Density> densitynamed(std::string_view name) {
    const auto it = std::find_if(kDensities.begin(), kDensities.end(),
                                 [&](const DensityInfo& d) { return d.name == name; });
    if (it == kDensities.end()) return std::nullopt;
    return it->density;
}

}  // namespace orrinth
