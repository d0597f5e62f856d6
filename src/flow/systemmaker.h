#pragma once

#include <cstdint>
#include <string_view>

#include "flow/generation.h"

namespace orrinth {

// The one place a run makes its systems, for orrinth-gen's runs, a map's hexes
// and the map window alike: the system of a seed is exactly what orrinth-gen
// --seed makes with the request's --continue, --name, boxes and decimal
// separator. Each system lives in the maker until the next, whose storage it
// lends, so a run makes system after system without allocating.
class SystemMaker {
  public:
    explicit SystemMaker(GenerationRequest request = {}) : request_(request), named_(request) {}
    // A map's: its hexes name themselves, with the map's boxes and no --continue.
    explicit SystemMaker(const RegionFlags& flags, NumFormat fmt = {})
        : SystemMaker(GenerationRequest{0, 0, std::nullopt, flags, std::move(fmt)}) {}

    // The system of `seed` under the request's name (none: rolled on its dice).
    const Generation& make(std::uint64_t seed);
    // A hex's system: `seed` named `name`, as orrinth-gen --seed S --name N.
    const Generation& make(std::uint64_t seed, std::string_view name);

  private:
    const Generation& make(GenerationRequest& request, std::uint64_t seed);

    GenerationRequest request_;
    GenerationRequest named_;  // the request with the last hex's name
    Generation generation_;
    GenerationScratch scratch_;
};

}  // namespace orrinth
