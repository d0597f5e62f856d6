#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "files/outputfolder.h"
#include "files/writefailure.h"

namespace orrinth {

// What a folder's file held before a run wrote it.
struct FolderRead {
    std::optional<std::string> bytes;  // none where there is no regular file
    WriteFailure failure;              // set when one is there but cannot be read
};

// The bytes of the regular file `name` in the open folder. A link, a FIFO or
// a device is not read (nor waited on): a run replaces such a name rather
// than writing through it.
FolderRead readinfolder(const OutputFolder& folder, std::string_view name);

}  // namespace orrinth
