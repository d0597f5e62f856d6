/*
 * Each make puts the hex's seed and name into the kept request and generates into one reused
 * Generation from freshly seeded dice.
 */
#include "mapfile/hexmaker.h"

namespace orrinth {

HexMaker::HexMaker(const RegionFlags& flags, NumFormat fmt) {
    request_.flags = flags;
    request_.fmt = std::move(fmt);
}

const Generation& HexMaker::make(const HexSite& site) {
    request_.seed = site.seed;
    request_.name = site.name;
    Dice dice = Dice::seeded(site.seed);
    generate(request_, dice, generation_, scratch_);
    return generation_;
}

}  // namespace orrinth
