/*
 * Every make seeds fresh dice from the seed and generates into the maker's one Generation and
 * scratch, so each returned reference holds only until the next make.
 */
#include "flow/systemmaker.h"

namespace orrinth {

const Generation& SystemMaker::make(GenerationRequest& request, std::uint64_t seed) {
    request.seed = seed;
    Dice dice = Dice::seeded(seed);
    generate(request, dice, generation_, scratch_);
    return generation_;
}

const Generation& SystemMaker::make(std::uint64_t seed) {
    return make(request_, seed);
}

const Generation& SystemMaker::make(std::uint64_t seed, std::string_view name) {
    // Assigning into the held string can reuse its capacity.
    if (named_.name) {
        named_.name->assign(name);  // the last hex's storage
    } else {
        named_.name.emplace(name);
    }
    return make(named_, seed);
}

}  // namespace orrinth
