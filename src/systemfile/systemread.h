#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "systemfile/savedsystem.h"

namespace orrinth {

// A saved system is a few hundred kilobytes, and whatever is read is held in
// memory: of a larger file no more than this is read, and only a first line
// (a long run of orrinth-gen) is taken from it.
inline constexpr std::uintmax_t kMaxSystemFileBytes = std::uintmax_t{64} << 20;

// The system a file holds, or why it holds none: one line for a person.
struct SystemRead {
    std::optional<SavedSystem> system;
    std::string error;  // empty when `system` holds a value
    // The file holds more than this system (a run of orrinth-gen), or more
    // than was read: saving the system back would cut it short.
    bool more = false;
};

// A system saved by the desktop program, or a line of orrinth-gen's JSON. Of a
// file of several JSON lines, the first is read; of a file larger than
// kMaxSystemFileBytes, no more than that first line. Folders, FIFOs and devices
// are refused unread.
SystemRead readsystemfile(const std::filesystem::path& path);
SystemRead parsesystem(std::string_view text);

}  // namespace orrinth
