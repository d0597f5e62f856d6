#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "systemfile/savedsystem.h"

namespace orrinth {

// A larger file is refused before a byte of it is read: a saved system is a
// few hundred kilobytes, and whatever is read is held in memory.
inline constexpr std::uintmax_t kMaxSystemFileBytes = std::uintmax_t{64} << 20;

// The system a file holds, or why it holds none: one line for a person.
struct SystemRead {
    std::optional<SavedSystem> system;
    std::string error;  // empty when `system` holds a value
};

// A system saved by the desktop program, or a line of orrinth-gen's JSON. Of a
// file of several JSON lines, the first is read.
SystemRead readsystemfile(const std::filesystem::path& path);
SystemRead parsesystem(std::string_view text);

}  // namespace orrinth
