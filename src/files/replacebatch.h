#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "files/leftoversweep.h"
#include "files/replacement.h"
#include "files/writefailure.h"

namespace orrinth {

// Many whole files of one run (a folder of pictures), each written as
// openoutput() would. A file is synced before it goes in place, but one
// fsync(2) per file costs a journal commit each (milliseconds on ext4): the
// finished files wait, unnamed, until kBatch of them are ready, and one
// syncfs(2) of their filesystem syncs them all.
class ReplaceBatch {
  public:
    static constexpr std::size_t kBatch = 256;

    explicit ReplaceBatch(LeftoverSweep& sweep) : sweep_(sweep) {}

    // `bytes` as the whole content of `path`, in place by the next settle() at
    // the latest. On false, `failure` and `where` (the path at fault) are set;
    // the files still waiting are dropped.
    bool add(const std::string& path, std::string_view bytes, WriteFailure& failure,
             std::string& where);
    // Syncs the waiting files and puts them in place.
    bool settle(WriteFailure& failure, std::string& where);

  private:
    std::unique_ptr<Replacement> begin(const OutputTarget& target, WriteFailure& failure,
                                       std::string& where);

    LeftoverSweep& sweep_;
    std::vector<std::unique_ptr<Replacement>> waiting_;
};

}  // namespace orrinth
