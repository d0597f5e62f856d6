#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "files/leftoversweep.h"
#include "files/writefailure.h"

namespace orrinth {

// A folder a run writes many files into, open from its first file to its
// last. Every file is made relative to it (files/outputtarget.h,
// targetinfolder), so no name leads out of it, and it is locked (flock(2) on
// this descriptor) so that a second run into it is refused rather than mixed
// in: the lock goes with the descriptor, also when the run is killed, and
// leaves no file behind.
class OutputFolder {
  public:
    OutputFolder(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    ~OutputFolder();
    OutputFolder(const OutputFolder&) = delete;
    OutputFolder& operator=(const OutputFolder&) = delete;

    int fd() const { return fd_; }
    // As given, without the slashes at its end ("/" stays "/").
    const std::string& path() const { return path_; }
    // The path of its file `name`, as messages show it.
    std::string pathof(std::string_view name) const;
    // Whether it holds anything but the temporaries of runs.
    bool holdsfiles() const;

  private:
    int fd_;
    std::string path_;
};

// Whether the folder `path` holds anything but the temporaries of runs, as an
// opened OutputFolder would say; false where it cannot be read.
bool holdsfiles(const std::string& path);

enum class MissingFolder { refuse, make };

// The folder `path`, opened once and locked, its leftovers swept through
// `sweep`. A link as its last part is followed only where the kernel would
// follow it (files/linkrule.h); with `make`, a missing last part is made (its
// parent must be there). Null with `failure` set when it cannot be opened, is
// gone, or another run holds it.
std::unique_ptr<OutputFolder> openfolder(const std::string& path, MissingFolder missing,
                                         LeftoverSweep& sweep, WriteFailure& failure);

}  // namespace orrinth
