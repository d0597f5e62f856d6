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

// Writes into a temporary file in the target's folder and puts it in place only
// when finish() succeeds, so the target is never half-written; an existing
// target keeps its permissions. Null with `error` set when no file can be made.
std::unique_ptr<OutputSink> filesink(const std::string& path, std::string& error);

}  // namespace orrinth
