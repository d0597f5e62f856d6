#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "cli/formats.h"
#include "flow/generation.h"

namespace orrinth {

// One thread's share of a run: each system generated into the storage the one
// before lent it, then written by the thread's own writer.
class SystemMaker {
  public:
    // `writer` may be null for a caller that only reads the systems.
    SystemMaker(GenerationRequest request, std::unique_ptr<SystemWriter> writer)
        : request_(std::move(request)), writer_(std::move(writer)) {}

    // The system of `seed` (the run's system `index`), kept until the next.
    const Generation& make(std::uint64_t seed) {
        request_.seed = seed;
        Dice dice = Dice::seeded(seed);
        generate(request_, dice, generation_, scratch_);
        return generation_;
    }
    // The same, appended to `out` in the run's format.
    void write(std::uint64_t seed, std::uint64_t index, std::string& out) {
        writer_->system(make(seed), index, out);
    }

    // A map's hexes name their own stars.
    void setname(std::string name) { request_.name = std::move(name); }

  private:
    GenerationRequest request_;
    std::unique_ptr<SystemWriter> writer_;
    Generation generation_;
    GenerationScratch scratch_;
};

}  // namespace orrinth
