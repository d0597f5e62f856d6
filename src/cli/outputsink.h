#pragma once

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
    virtual bool terminal() const = 0;  // a person reads it as it comes
};

}  // namespace orrinth
