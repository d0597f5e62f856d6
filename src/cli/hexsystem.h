#pragma once

#include <string>

#include "cli/generatesystem.h"
#include "planets/regionflags.h"
#include "region/hexsummary.h"

namespace orrinth {

// The one place a map makes a system: exactly as orrinth-gen --seed <hex seed>
// --name <hex name> with the map's check boxes does. With `json`, appends the
// system's JSON line with "hex" as its first member. The system lives in
// `scratch` until the next call; only its summary leaves.
HexSummary makehex(const HexSite& site, const RegionFlags& flags, SystemScratch& scratch,
                   std::string* json = nullptr);

}  // namespace orrinth
