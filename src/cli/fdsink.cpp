/*
 * Buffers bytes for one file descriptor and writes them in 64 KiB blocks. The first errno from
 * write or close is kept: later writes are dropped, and failed() turns it into a message naming
 * the destination.
 */
#include "cli/fdsink.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli/quote.h"

namespace orrinth {

namespace {
constexpr std::size_t kBufferSize = 1 << 16;
}  // namespace

std::string cannotwrite(const std::string& path, int err) {
    return "cannot write " + quoted(path) + ": " + std::strerror(err);
}

FdSink::FdSink(int fd, std::string shown) : fd_(fd), shown_(std::move(shown)) {
    buffer_.reserve(kBufferSize);
}

FdSink::~FdSink() {
    if (fd_ >= 0) ::close(fd_);
}

void FdSink::write(std::string_view bytes) {
    if (errno_ != 0) return;
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
    if (buffer_.size() >= kBufferSize) flush();
}

void FdSink::flush() {
    std::size_t sent = 0;
    // A short write leaves the rest for another pass, and EINTR is retried. Any other error stops
    // the loop, and the buffer is cleared either way.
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

void FdSink::closefd() {
    if (fd_ < 0) return;
    // An EINTR from close is not kept, and an earlier error is never replaced.
    if (::close(fd_) != 0 && errno_ == 0 && errno != EINTR) errno_ = errno;
    fd_ = -1;
}

bool FdSink::failed(std::string& error) const {
    if (errno_ == 0) return false;
    error = cannotwrite(shown_, errno_);
    return true;
}

}  // namespace orrinth
