/*
 * Gathers small writes in one 64 KiB block and passes large ones straight to write(2). The first
 * errno is kept, and from then on write returns at once and writeall sends nothing.
 */
#include "files/fdwriter.h"

#include <unistd.h>

#include <cerrno>

namespace orrinth {

namespace {
constexpr std::size_t kBlock = 1 << 16;
}  // namespace

FdWriter::~FdWriter() {
    if (fd_ >= 0) ::close(fd_);
}

void FdWriter::write(std::string_view bytes) {
    if (error_ != 0) return;
    // Flushing first keeps the bytes in order, including before a large write that bypasses the
    // block.
    if (buffer_.size() + bytes.size() > kBlock) flush();
    // A run's bytes usually come in pieces larger than a block: no copy for them.
    if (bytes.size() >= kBlock) {
        writeall(bytes);
        return;
    }
    if (buffer_.capacity() < kBlock) buffer_.reserve(kBlock);
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

void FdWriter::flush() {
    writeall({buffer_.data(), buffer_.size()});
    // Swapping with an empty vector releases the block's storage, which clear would keep.
    std::vector<char>().swap(buffer_);
}

void FdWriter::writeall(std::string_view bytes) {
    while (error_ == 0 && !bytes.empty()) {
        // write may take fewer bytes than asked, so the loop sends the rest and retries after
        // EINTR.
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
        } else if (errno != EINTR) {
            error_ = errno;
        }
    }
}

void FdWriter::close() {
    if (fd_ < 0) return;
    if (::close(fd_) != 0 && errno != EINTR) fail(errno);
    // The descriptor is marked closed even after a failed close, so the destructor never closes it
    // a second time.
    fd_ = -1;
}

}  // namespace orrinth
