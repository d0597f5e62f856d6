#pragma once

#include <fcntl.h>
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
    int folder = AT_FDCWD;            // the open folder `path` is relative to
};

// Follows the links of the last part of `path` (the kernel follows those
// before it), refusing one the kernel would refuse to follow (files/linkrule.h).
OutputTarget resolvetarget(const std::string& path);

// The file `name` of the open folder `folder`, where a run writes many files:
// a regular file or none is written whole and put in place, a link is
// replaced as a name (never followed, whoever made it), and anything else (a
// folder, FIFO, device or socket) is refused without being opened.
OutputTarget targetinfolder(int folder, const std::string& name);

// The folder holding `path` ("." for a bare name).
std::string folderof(const std::string& path);

}  // namespace orrinth
