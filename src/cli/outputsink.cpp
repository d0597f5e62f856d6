#include "cli/outputsink.h"

#include "cli/tempguard.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace orrinth {

namespace {

std::string reason(const std::string& path, int err) {
    return "cannot write '" + path + "': " + std::strerror(err);
}

class StreamSink final : public OutputSink {
  public:
    explicit StreamSink(std::ostream& out) : out_(out) {}
    void write(std::string_view bytes) override {
        out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    bool ok() const override { return out_.good(); }
    bool finish(std::string& error) override {
        out_.flush();
        if (out_.good()) return true;
        error = "cannot write the standard output";
        return false;
    }

  private:
    std::ostream& out_;
};

// The permissions a new file gets from open(2): 0666 less the umask.
mode_t newfilemode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666) & ~mask;
}

class FileSink final : public OutputSink {
  public:
    FileSink(std::string path, std::string temp, int fd, mode_t mode)
        : path_(std::move(path)), temp_(std::move(temp)), fd_(fd), mode_(mode) {
        buffer_.reserve(kBufferSize);
        guardtemporary(temp_);
    }
    ~FileSink() override {
        if (fd_ >= 0) ::close(fd_);
        if (!done_) ::unlink(temp_.c_str());
        releasetemporary();
    }
    FileSink(const FileSink&) = delete;
    FileSink& operator=(const FileSink&) = delete;

    void write(std::string_view bytes) override {
        if (errno_ != 0) return;
        buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
        if (buffer_.size() >= kBufferSize) flush();
    }
    bool ok() const override { return errno_ == 0; }

    bool finish(std::string& error) override {
        flush();
        if (errno_ == 0 && ::fchmod(fd_, mode_) != 0) errno_ = errno;
        if (errno_ == 0 && ::fsync(fd_) != 0) errno_ = errno;
        if (::close(fd_) != 0 && errno_ == 0) errno_ = errno;
        fd_ = -1;
        if (errno_ == 0 && ::rename(temp_.c_str(), path_.c_str()) != 0) errno_ = errno;
        if (errno_ != 0) {
            error = reason(path_, errno_);
            return false;
        }
        done_ = true;
        return true;
    }

  private:
    static constexpr std::size_t kBufferSize = 1 << 16;

    void flush() {
        std::size_t sent = 0;
        while (errno_ == 0 && sent < buffer_.size()) {
            const ssize_t n = ::write(fd_, buffer_.data() + sent, buffer_.size() - sent);
            if (n >= 0) {
                sent += static_cast<std::size_t>(n);
            } else if (errno != EINTR) {
                errno_ = errno;
            }
        }
        buffer_.clear();
    }

    std::string path_;
    std::string temp_;
    int fd_;
    mode_t mode_;
    std::vector<char> buffer_;
    int errno_ = 0;
    bool done_ = false;
};

}  // namespace

std::unique_ptr<OutputSink> streamsink(std::ostream& out) {
    return std::make_unique<StreamSink>(out);
}

std::unique_ptr<OutputSink> filesink(const std::string& path, std::string& error) {
    if (path.empty()) {
        error = reason(path, ENOENT);
        return nullptr;
    }
    struct stat target {};
    mode_t mode = newfilemode();
    if (::stat(path.c_str(), &target) == 0) {
        if (S_ISDIR(target.st_mode)) {
            error = reason(path, EISDIR);
            return nullptr;
        }
        mode = target.st_mode & 07777;
    }
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::string temp =
        (folder.empty() ? std::string(".") : folder.string()) + "/.orrinth-gen.XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        error = reason(path, errno);
        return nullptr;
    }
    return std::make_unique<FileSink>(path, std::move(temp), fd, mode);
}

}  // namespace orrinth
