#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "flow/session.h"
#include "systemfile/jsonout.h"

namespace orrinth {

struct SystemRequest {
    std::uint64_t seed = 0;
    std::optional<std::string> name;  // none: "Engage!" makes one
    RegionFlags flags;
    bool withjson = false;
    bool withsvg = false;
};

struct GeneratedSystem {
    std::string combined;  // what the results window saves; empty when JSON is asked for
    std::string json;      // one JSON line without its line end, when asked for
    std::string svg;       // the orbit diagram, when asked for
};

// Storage that one system lends to the next: planet and moon lists, passes,
// texts. Each thread of a batch owns one; the output does not depend on what
// it held before.
struct SystemScratch {
    Session session{Dice::seeded(0)};
    ResultsTexts texts;
    JsonNumberCache numbers;
    GeneratedSystem out;
};

// One system from its own seed, along the windows' road: a name, the
// system-type window, the check boxes, "Continue", the results window.
GeneratedSystem generatesystem(const SystemRequest& request);

// The same system built in `scratch`. The result lives there until the next
// call; the caller may take its strings.
GeneratedSystem& generatesystem(const SystemRequest& request, SystemScratch& scratch);

}  // namespace orrinth
