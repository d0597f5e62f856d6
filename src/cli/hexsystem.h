#pragma once

#include "cli/systemmaker.h"
#include "region/hexseeds.h"

namespace orrinth {

// The one place a map makes a system: exactly as orrinth-gen --seed <hex seed>
// --name <hex name> with the map's check boxes does (the maker's request holds
// the boxes). The system lives in the maker until its next one.
const Generation& makehex(const HexSite& site, SystemMaker& maker);

}  // namespace orrinth
