#pragma once

#include <cstdint>

#include "cli/options.h"

namespace orrinth {

// Systems first .. end of one item (never past the last system).
struct SystemRange {
    std::uint64_t first;
    std::uint64_t end;
};

// A run of systems is cut into items, the pieces that makers hand over
// (cli/orderedbatch.h). One system takes a few tens of microseconds, about
// what a hand-over between threads costs, so an item holds up to 32 of them;
// but fewer where their bytes would pass kItemBytes, since every maker holds
// a few items at once: a long --name (up to 128 KiB, written some 30 times
// into each JSON system) must not multiply a maker's memory by 32.
struct RunItems {
    static constexpr std::uint64_t kMostSystems = 32;
    static constexpr std::uint64_t kItemBytes = 256 * 1024;

    std::uint64_t count = 0;    // systems in the run
    std::uint64_t peritem = 1;  // systems in every item but maybe the last

    std::uint64_t items() const { return count / peritem + (count % peritem != 0); }
    SystemRange systems(std::uint64_t item) const;
};

RunItems runitems(const GenOptions& opts);

}  // namespace orrinth
