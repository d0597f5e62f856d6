#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orrinth {

// Makes `bytes` the whole content of the file at `path`, with the care of
// orrinth-gen --output (files/fileoutput.h): a regular file is written beside
// the old one, synced and renamed over it, keeping its owner, group, mode,
// ACL and extended attributes; a link is followed unless the kernel would
// refuse to follow it; a device or FIFO is written straight (a FIFO that has
// no reader is refused, not waited for: a window must not hang). On failure, the
// system's reason ("Permission denied"), and an existing file as it was.
std::optional<std::string> replacefile(const std::string& path, std::string_view bytes);

}  // namespace orrinth
