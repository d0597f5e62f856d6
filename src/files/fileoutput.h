#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "files/leftoversweep.h"
#include "files/outputtarget.h"
#include "files/writefailure.h"

namespace orrinth {

// Where a whole output goes. A failed write is remembered; finish() says
// whether everything arrived and, if not, why.
class FileOutput {
  public:
    virtual ~FileOutput() = default;
    virtual void write(std::string_view bytes) = 0;
    virtual bool ok() const = 0;
    virtual bool finish(WriteFailure& failure) = 0;
    virtual bool terminal() const { return false; }  // a person reads it as it comes
};

// Named temporaries are for filesystems without unnamed files, and for tests.
enum class TempFile { unnamedwherepossible, named };

// The output for `path`. A regular file (a link's target, when the path is a
// link) is written in full beside it and put in place only when finish()
// succeeds, keeping what the user set on the old file (files/fileattributes.h);
// until then the old file stays as it was. A device, FIFO, socket or
// /dev/fd/N is opened and written straight, never replaced. Null with
// `failure` set when the path cannot be written.
// A FIFO without a reader: waited for, as the shell's > does, or refused
// (ENXIO) by a caller that must not block, such as a window.
enum class FifoReader { wait, required };

std::unique_ptr<FileOutput> openoutput(const std::string& path, LeftoverSweep& sweep,
                                       WriteFailure& failure,
                                       TempFile kind = TempFile::unnamedwherepossible,
                                       FifoReader reader = FifoReader::wait);
std::unique_ptr<FileOutput> openoutput(const OutputTarget& target, LeftoverSweep& sweep,
                                       WriteFailure& failure,
                                       TempFile kind = TempFile::unnamedwherepossible,
                                       FifoReader reader = FifoReader::wait);

}  // namespace orrinth
