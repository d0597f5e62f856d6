#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "diagram/layout.h"
#include "flow/session.h"
#include "systemfile/jsonout.h"

namespace orrinth {

struct SystemRequest {
    std::uint64_t seed = 0;
    std::optional<std::string> name;  // none: "Engage!" makes one
    std::uint64_t again = 0;          // "Continue" pressed this many more times
    RegionFlags flags;
    bool withcombined = true;  // the combined text, as the results window saves it
    bool withjson = false;
    bool withsvg = false;
    DiagramLayout layout = DiagramLayout::Screen;  // of the svg picture
};

struct GeneratedSystem {
    ResultsTexts texts;  // the results window's texts
    // For each planet box, the star whose readout it took from the session
    // (0: none, or copied because the JSON was written here).
    std::array<int, 4> shown{};
    bool crlfonly = true;  // every line break in `texts` is CR LF already
    std::string combined;  // combinedtext(texts), when asked for
    std::string json;      // one JSON line without its line end, when asked for
    std::string svg;       // the orbit diagram, when asked for
};

// Storage that one system lends to the next: planet and moon lists, passes,
// texts. Each thread of a batch owns one; the output does not depend on what
// it held before.
struct SystemScratch {
    Session session{Dice::seeded(0)};
    JsonNumberCache numbers;
    GeneratedSystem out;
};

// One system from its own seed, along the windows' road: a name, the
// system-type window, the check boxes, "Continue", the results window.
GeneratedSystem generatesystem(const SystemRequest& request);

// The same system built in `scratch`. The result lives there until the next
// call; the caller may take its strings.
GeneratedSystem& generatesystem(const SystemRequest& request, SystemScratch& scratch);

// The system as one line of orrinth-gen's JSON output, written straight into
// `out` (a run's buffer) with no line of its own in between.
void appendjsonline(SystemRequest request, SystemScratch& scratch, std::string& out);

}  // namespace orrinth
