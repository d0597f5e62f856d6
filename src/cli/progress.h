#pragma once

#include <cstdint>
#include <ostream>

namespace orrinth {

// A one-line percentage on a terminal, rewritten in place, for long runs only.
class Progress {
  public:
    Progress(std::ostream& err, std::uint64_t total, bool terminal);
    void done(std::uint64_t systems);  // systems finished so far
    void finish();

  private:
    std::ostream& err_;
    std::uint64_t total_;
    bool shown_;
    int percent_ = -1;
};

}  // namespace orrinth
