#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "cli/formats.h"
#include "cli/options.h"
#include "flow/orderedrun.h"
#include "flow/systemmaker.h"

namespace orrinth {

// Systems first .. end of one item (never past the last system).
struct SystemRange {
    std::uint64_t first;
    std::uint64_t end;
};

// A run of systems is cut into items, the pieces that threads hand over
// (flow/orderedrun.h). One system takes a few tens of microseconds, about
// what a hand-over between threads costs, so an item holds up to 32 of them;
// but fewer where their bytes would pass kItemBytes, since every thread holds
// a few items at once: a long --name (up to 128 KiB, written some 30 times
// into each JSON system) must not multiply a thread's memory by 32.
struct RunItems {
    static constexpr std::uint64_t kMostSystems = 32;
    static constexpr std::uint64_t kItemBytes = 256 * 1024;

    std::uint64_t count = 0;    // systems in the run
    std::uint64_t peritem = 1;  // systems in every item but maybe the last

    std::uint64_t items() const { return count / peritem + (count % peritem != 0); }
    SystemRange systems(std::uint64_t item) const;
};

RunItems runitems(const GenOptions& opts);

// What every system of a run is made from: --continue, --name, the boxes and
// the decimal separator; the seed is each system's own.
GenerationRequest runrequest(const GenOptions& opts);

// A thread's share of a run of systems: system i has the seed master + i
// (wrapping past the top: still one seed each), made by the thread's maker
// and written by its writer of the run's format.
class SystemItems final : public ItemWriter {
  public:
    SystemItems(const GenerationRequest& request, std::uint64_t master, RunItems items,
                std::unique_ptr<SystemWriter> writer)
        : maker_(request), master_(master), items_(items), writer_(std::move(writer)) {}

    void header(std::string& out) override { writer_->header(out); }
    void item(std::uint64_t index, std::string& out) override;
    void footer(std::string& out) override { writer_->footer(out); }

  private:
    SystemMaker maker_;
    std::uint64_t master_;
    RunItems items_;
    std::unique_ptr<SystemWriter> writer_;
};

}  // namespace orrinth
