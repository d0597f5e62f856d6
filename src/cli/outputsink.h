#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace orrinth {

// Where the generated systems go. A failed write is remembered; finish() says
// whether everything arrived and, if not, why.
class OutputSink {
  public:
    virtual ~OutputSink() = default;
    virtual void write(std::string_view bytes) = 0;
    virtual bool ok() const = 0;
    // On false, `error` holds a one-line reason naming the destination.
    virtual bool finish(std::string& error) = 0;
};

std::unique_ptr<OutputSink> streamsink(std::ostream& out);

// The sink for --output `path`. A regular file (a symlink's target, when the
// path is a symlink) is written in full beside it and put in place only when
// finish() succeeds, keeping the old file's owner, group and mode where the
// process may set them; until then the old file stays as it was. A device,
// FIFO, socket or /dev/fd/N is opened and written straight, never replaced.
// Null with `error` set when the path cannot be written.
std::unique_ptr<OutputSink> filesink(const std::string& path, std::string& error);

}  // namespace orrinth
