#pragma once

#include "core/numformat.h"
#include "flow/generation.h"
#include "planets/regionflags.h"
#include "region/hexseeds.h"

namespace orrinth {

// The one place a map makes a system: exactly as orrinth-gen --seed <hex seed>
// --name <hex name> with the map's check boxes does. The system lives in the
// maker until its next one, whose storage it lends.
class HexMaker {
  public:
    // `fmt` writes the readout's numbers; orrinth-gen's files keep the default.
    explicit HexMaker(const RegionFlags& flags, NumFormat fmt = {});

    const Generation& make(const HexSite& site);

  private:
    GenerationRequest request_;
    Generation generation_;
    GenerationScratch scratch_;
};

}  // namespace orrinth
