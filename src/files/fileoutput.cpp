#include "files/fileoutput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "files/fdwriter.h"
#include "files/replacement.h"

namespace orrinth {

namespace {

// A device, FIFO or open-file link: written as it is, nothing to put in place.
class StraightOutput final : public FileOutput {
  public:
    explicit StraightOutput(int fd) : writer_(fd), terminal_(::isatty(fd) == 1) {}
    void write(std::string_view bytes) override { writer_.write(bytes); }
    bool ok() const override { return writer_.ok(); }
    bool finish(WriteFailure& failure) override {
        writer_.flush();
        writer_.close();
        failure = {writer_.error()};
        return writer_.ok();
    }
    bool terminal() const override { return terminal_; }

  private:
    FdWriter writer_;
    bool terminal_;
};

// Never created and never cut. A regular file behind /dev/fd/N was opened by
// the caller (the shell's > or >>): added to rather than cut.
int openstraight(const std::string& path, FifoReader reader) {
    struct stat st {};
    const int append = ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? O_APPEND : 0;
    const int nowait = reader == FifoReader::required ? O_NONBLOCK : 0;
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | append | nowait);
    // Only the open must not wait: the writes block as usual.
    if (fd >= 0 && nowait != 0) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

}  // namespace

std::unique_ptr<FileOutput> openoutput(const OutputTarget& target, LeftoverSweep& sweep,
                                       WriteFailure& failure, TempFile kind, FifoReader reader) {
    if (target.failure.error != 0) {
        failure = target.failure;
        return nullptr;
    }
    if (target.kind == OutputTarget::Kind::file) {
        return beginreplacement(target, sweep, failure, kind);
    }
    const int fd = openstraight(target.path, reader);
    if (fd < 0) {
        failure = {errno};
        return nullptr;
    }
    return std::make_unique<StraightOutput>(fd);
}

std::unique_ptr<FileOutput> openoutput(const std::string& path, LeftoverSweep& sweep,
                                       WriteFailure& failure, TempFile kind, FifoReader reader) {
    return openoutput(resolvetarget(path), sweep, failure, kind, reader);
}

}  // namespace orrinth
