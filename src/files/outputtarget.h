#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>

#include "files/writefailure.h"

namespace orrinth {

// What an output path names once its symbolic links are followed.
struct OutputTarget {
    enum class Kind {
        file,      // a regular file (or none yet): written whole, then put in place
        straight,  // a device, FIFO, socket or /dev/fd/N link: opened and written as it is
    };
    Kind kind = Kind::file;
    std::string path;                 // file: the file itself, links followed; straight: as given
    std::optional<struct stat> file;  // file: the existing file that will be replaced
    WriteFailure failure;             // set when the path cannot be written at all
};

// Follows the links of the last part of `path` (the kernel follows those
// before it), refusing one the kernel would refuse to follow (files/linkrule.h).
OutputTarget resolvetarget(const std::string& path);

// The folder holding `path` ("." for a bare name).
std::string folderof(const std::string& path);

}  // namespace orrinth
