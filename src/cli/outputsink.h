#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "files/leftoversweep.h"
#include "files/writefailure.h"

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

// The output stream; `terminal`: it is a terminal.
std::unique_ptr<OutputSink> streamsink(std::ostream& out, bool terminal = false);

// The sink for --output `path`, as files/fileoutput.h writes it. Null with
// `error` set when the path cannot be written.
std::unique_ptr<OutputSink> filesink(const std::string& path, LeftoverSweep& sweep,
                                     std::string& error);

// "cannot write '<shown path>': <reason>"
std::string cannotwrite(const std::string& path, const WriteFailure& failure);

}  // namespace orrinth
