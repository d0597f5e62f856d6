#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "flow/session.h"

namespace orrinth {

struct SystemRequest {
    std::uint64_t seed = 0;
    std::optional<std::string> name;  // none: "Engage!" makes one
    RegionFlags flags;
    bool withjson = false;
    bool withsvg = false;
};

struct GeneratedSystem {
    std::string combined;  // what the results window saves
    std::string json;      // one JSON line without its line end, when asked for
    std::string svg;       // the orbit diagram, when asked for
};

// One system from its own seed, along the windows' road: a name, the
// system-type window, the check boxes, "Continue", the results window.
GeneratedSystem generatesystem(const SystemRequest& request);

}  // namespace orrinth
