#pragma once

#include <memory>
#include <string>

#include "files/fdwriter.h"
#include "files/fileoutput.h"

namespace orrinth {

// A regular file written whole before it replaces its target. The new
// content lives in an unnamed file of the target's folder (O_TMPFILE), so a
// run that is killed outright leaves nothing; where the filesystem has no
// unnamed files, in a hidden ".orrinth-gen.XXXXXX" that an interrupt removes.
// Destroyed before it is in place, it removes its temporary.
class Replacement final : public FileOutput {
  public:
    // `path` (and `temp`) relative to the open folder `at` (AT_FDCWD: the
    // working folder); `temp`: the named temporary, or empty for an unnamed one.
    Replacement(int fd, int at, std::string path, std::string temp);
    ~Replacement() override;
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    void write(std::string_view bytes) override { writer_.write(bytes); }
    bool ok() const override { return writer_.ok(); }
    // prepare(), a sync of the file alone, then place().
    bool finish(WriteFailure& failure) override;

    // The steps of finish() for files synced together: the content and the
    // old file's attributes; then, once the caller has synced, the name.
    bool prepare();
    bool place(WriteFailure& failure);

    int fd() const { return writer_.fd(); }
    const std::string& path() const { return path_; }
    bool unnamed() const { return unnamed_; }

  private:
    void name();

    FdWriter writer_;
    int at_;
    std::string path_;
    std::string folder_;
    std::string temp_;  // the named temporary, while there is one
    bool unnamed_;
    bool replacing_ = false;  // a file was there when the content was done
};

// The replacement of `target` (a regular file, or none yet; in an open
// folder, a link too, replaced as a name). The folder's leftovers go first,
// through `sweep`, unless the target lies in an open folder, swept when opened.
std::unique_ptr<Replacement> beginreplacement(const OutputTarget& target, LeftoverSweep& sweep,
                                              WriteFailure& failure,
                                              TempFile kind = TempFile::unnamedwherepossible);

}  // namespace orrinth
