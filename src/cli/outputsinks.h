#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "cli/outputsink.h"
#include "files/leftoversweep.h"
#include "files/outputfolder.h"
#include "files/writefailure.h"

namespace orrinth {

// The output stream; `terminal`: it is a terminal.
std::unique_ptr<OutputSink> streamsink(std::ostream& out, bool terminal = false);

// The sink for --output `path`, as files/fileoutput.h writes it. Null with
// `error` set when the path cannot be written.
std::unique_ptr<OutputSink> filesink(const std::string& path, LeftoverSweep& sweep,
                                     std::string& error);

// Status and one-line reason of a folder output that cannot be written:
// 1 when the folder cannot be opened, 2 when it holds files unasked.
struct FolderRefusal {
    int status = 0;
    std::string error;
};

// The --output folder of a run that writes many files, open and locked from
// the first file to the last (files/outputfolder.h). A folder that holds
// files already is refused unless `intoexisting`: the look and the writes
// are one act under the lock. `what` names the files ("the notes"). Null
// with `refusal` set when the run must not write into it.
std::unique_ptr<OutputFolder> outputfolder(const std::string& path, bool intoexisting,
                                           MissingFolder missing, std::string_view what,
                                           LeftoverSweep& sweep, FolderRefusal& refusal);

// "cannot write '<shown path>': <reason>"
std::string cannotwrite(const std::string& path, const WriteFailure& failure);

}  // namespace orrinth
