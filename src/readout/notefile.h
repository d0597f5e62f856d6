#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orrinth {

// Longest part of a file name taken from a star name, in bytes: with a hex
// number before it and ".md" after it, far below the 255 bytes a name may
// have on Linux filesystems.
inline constexpr std::size_t kNameStemBytes = 96;

// Any text (a star name) as part of a file name that stays inside its folder
// and opens in notes apps on every system: characters that separate folders or
// that Windows, macOS or a note link forbid (/ \ : * ? " < > | # ^ [ ]),
// controls and invisible format characters become "_"; leading dots and
// spaces become "_" (no hidden file, no ".."), trailing dots and spaces go;
// bytes that are not UTF-8 become U+FFFD; at most `limit` bytes, cut between
// characters. May be empty.
std::string safestem(std::string_view text, std::size_t limit = kNameStemBytes);

}  // namespace orrinth
