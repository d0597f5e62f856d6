#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "cli/outputsink.h"
#include "files/leftoversweep.h"
#include "files/writefailure.h"

namespace orrinth {

// The output stream; `terminal`: it is a terminal.
std::unique_ptr<OutputSink> streamsink(std::ostream& out, bool terminal = false);

// The sink for --output `path`, as files/fileoutput.h writes it. Null with
// `error` set when the path cannot be written.
std::unique_ptr<OutputSink> filesink(const std::string& path, LeftoverSweep& sweep,
                                     std::string& error);

// "cannot write '<shown path>': <reason>"
std::string cannotwrite(const std::string& path, const WriteFailure& failure);

}  // namespace orrinth
