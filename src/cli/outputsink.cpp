#include "cli/outputsink.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "cli/fdsink.h"
#include "cli/outputtarget.h"
#include "cli/replacesink.h"

namespace orrinth {

namespace {

class StreamSink final : public OutputSink {
  public:
    explicit StreamSink(std::ostream& out) : out_(out) {}
    void write(std::string_view bytes) override {
        if (!out_.good()) return;
        errno = 0;  // so a failure's errno is the write's own
        out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out_.good()) errno_ = errno;
    }
    bool ok() const override { return out_.good(); }
    bool finish(std::string& error) override {
        if (out_.good()) {
            errno = 0;
            out_.flush();
            if (!out_.good()) errno_ = errno;
        }
        if (out_.good()) return true;
        error = "cannot write the standard output";
        if (errno_ != 0) error += std::string(": ") + std::strerror(errno_);
        return false;
    }

  private:
    std::ostream& out_;
    int errno_ = 0;
};

// A device, FIFO or open-file link: written as it is, nothing to put in place.
class StraightSink final : public FdSink {
  public:
    using FdSink::FdSink;
    bool finish(std::string& error) override {
        flush();
        closefd();
        return !failed(error);
    }
};

std::unique_ptr<OutputSink> straightsink(const std::string& path, std::string& error) {
    // A regular file behind /dev/fd/N was opened by the caller (the shell's
    // > or >>): add to it rather than cut what is there.
    struct stat st {};
    const int append = ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? O_APPEND : 0;
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | append);
    if (fd < 0) {
        error = cannotwrite(path, errno);
        return nullptr;
    }
    return std::make_unique<StraightSink>(fd, path);
}

}  // namespace

std::unique_ptr<OutputSink> streamsink(std::ostream& out) {
    return std::make_unique<StreamSink>(out);
}

std::unique_ptr<OutputSink> filesink(const std::string& path, std::string& error) {
    const OutputTarget target = resolvetarget(path);
    if (target.error != 0) {
        error = cannotwrite(path, target.error);
        return nullptr;
    }
    if (target.kind == OutputTarget::Kind::straight) return straightsink(path, error);
    return replacesink(target, path, error);
}

}  // namespace orrinth
