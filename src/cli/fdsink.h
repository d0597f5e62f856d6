#pragma once

#include <string>
#include <vector>

#include "cli/outputsink.h"

namespace orrinth {

// A sink over an open file descriptor, written in large blocks; the first
// failed write is kept as its errno and ends all writing.
class FdSink : public OutputSink {
  public:
    FdSink(int fd, std::string shown);
    ~FdSink() override;
    FdSink(const FdSink&) = delete;
    FdSink& operator=(const FdSink&) = delete;

    void write(std::string_view bytes) override;
    bool ok() const override { return errno_ == 0; }

  protected:
    void flush();
    void closefd();                         // keeps a close error like a write error
    bool failed(std::string& error) const;  // true (with the reason) after any error

    int fd_;
    int errno_ = 0;

  private:
    std::string shown_;  // the destination as a message names it
    std::vector<char> buffer_;
};

// "cannot write '<shown path>': <reason>"
std::string cannotwrite(const std::string& path, int err);

}  // namespace orrinth
