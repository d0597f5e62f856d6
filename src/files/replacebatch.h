#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "files/leftoversweep.h"
#include "files/outputfolder.h"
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
    // Into the open folder `folder`, each file by its name there
    // (files/outputtarget.h, targetinfolder); a file that already holds the
    // very bytes is left as it is, its times kept.
    ReplaceBatch(LeftoverSweep& sweep, const OutputFolder& folder)
        : sweep_(sweep), folder_(&folder) {}

    // `bytes` as the whole content of `path` (in a folder: its name), in
    // place by finish() at the latest. False once a file has failed: the
    // batch takes no more.
    bool add(const std::string& path, std::string_view bytes);
    // Puts the files still waiting in place, also after another file failed;
    // false if any file failed.
    bool finish();

    // The first failure, and the path it concerns (in a folder: the folder's
    // path and the name).
    const WriteFailure& failure() const { return failure_; }
    const std::string& where() const { return where_; }

  private:
    bool failed(const WriteFailure& failure, const std::string& where);
    bool addreplacement(const OutputTarget& target, std::string_view bytes);
    bool settle();
    std::string shown(const std::string& path) const;

    LeftoverSweep& sweep_;
    const OutputFolder* folder_ = nullptr;
    std::vector<std::unique_ptr<Replacement>> waiting_;
    WriteFailure failure_;
    std::string where_;
};

}  // namespace orrinth
