#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "flow/session.h"

namespace orrinth {

// The version written into every saved system. A reader refuses a newer one:
// its fields may mean something this version does not know.
inline constexpr int kSystemFormat = 1;

// One finished generation as a file holds it: what a Session keeps after
// generateplanets, and the results window's texts.
struct SavedSystem {
    std::optional<std::uint64_t> seed;  // none: rolled on the clock's dice
    std::uint64_t again = 0;            // orrinth-gen --continue
    std::string starname;
    RegionFlags flags;
    StarSystem sys;  // stars 1..numstars
    SystemSummary summary;
    std::vector<StarPass> passes;            // star k at k - 1
    std::array<std::string, 5> planettexts;  // star k's readout at k
    ResultsTexts texts;                      // as the person left them
    ResultsTexts generated;                  // as the generation wrote them
};

// The saved generation into a session, as generateplanets would have left it
// for the windows and the diagram.
void restore(const SavedSystem& saved, Session& s);

}  // namespace orrinth
