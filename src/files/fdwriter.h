#pragma once

#include <string_view>
#include <vector>

namespace orrinth {

// Writes to an open file descriptor, which it owns. Small writes gather in a
// block; large ones go out as they are. The first failure is kept as its errno
// and ends all writing.
class FdWriter {
  public:
    explicit FdWriter(int fd) : fd_(fd) {}
    ~FdWriter();
    FdWriter(const FdWriter&) = delete;
    FdWriter& operator=(const FdWriter&) = delete;

    void write(std::string_view bytes);
    void flush();  // also lets the block's storage go
    void close();  // after a flush; keeps a close error like a write error
    void fail(int error) {
        if (error_ == 0) error_ = error;
    }

    int fd() const { return fd_; }
    int error() const { return error_; }
    bool ok() const { return error_ == 0; }

  private:
    void writeall(std::string_view bytes);

    int fd_;
    int error_ = 0;
    std::vector<char> buffer_;  // reserved at the first small write
};

}  // namespace orrinth
