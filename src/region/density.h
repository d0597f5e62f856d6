#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace orrinth {

// How many hexes of a map hold a system: each hex alone, with the chance of
// its density. A denser map holds every system a sparser one holds, and more.
enum class Density { rift, sparse, scattered, standard, dense };

struct DensityInfo {
    Density density;
    std::string_view name;  // as --density takes it
    // The chance per hex, numerator / denominator, exactly.
    std::uint64_t numerator;
    std::uint64_t denominator;
    std::string_view chance;  // the chance in words
};

const DensityInfo& densityinfo(Density density);
std::optional<Density> densitynamed(std::string_view name);

}  // namespace orrinth
