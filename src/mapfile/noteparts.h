#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mapfile/frontentries.h"

namespace orrinth {

// What Orrinth writes in a note sits between two HTML comments, which notes
// apps and pandoc show nowhere:
//   <!-- orrinth:begin 3f2a91c0 -->
//   ...
//   <!-- orrinth:end -->
// The begin marker holds a checksum of that text and of Orrinth's front
// matter entries, so a later run can tell whether the game master edited it.
inline constexpr std::string_view kBeginMarker = "<!-- orrinth:begin ";
inline constexpr std::string_view kEndMarker = "<!-- orrinth:end -->";

// A note cut at its front matter and markers; each part a view into it.
struct NoteParts {
    bool hasfront = false;
    std::string_view front;                 // the lines between the front matter's "---" lines
    std::string_view before;                // after the front matter, up to the begin marker
    std::optional<std::uint32_t> checksum;  // none when either marker is missing
    std::string_view marked;     // the begin marker's line to the end marker's, both whole
    std::string_view generated;  // between the two markers' lines
    std::string_view after;      // after the end marker's line
};

// The parts of `note`. Without both markers, all after the front matter is
// `before`.
NoteParts noteparts(std::string_view note);

// The checksum of a note's generated text and its front matter entries
// `own`, Orrinth's, in their order.
std::uint32_t notechecksum(const std::vector<FrontEntry>& own, std::string_view generated);

// Puts the note at the end of `out`, from `from`, between markers: its front
// matter first, then the rest enclosed.
void marknote(std::string& out, std::size_t from);

// The note as it was before it held markers.
std::string unmarkednote(const NoteParts& parts);

}  // namespace orrinth
