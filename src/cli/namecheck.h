#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orrinth {

// C0 controls, DEL and C1 controls: they would break readout lines or reach a
// terminal as escape sequences.
bool iscontrol(char32_t cp);

// A star name fit for every output: bytes that are not UTF-8 become U+FFFD
// (as the JSON and RTF writers would make them), and a control character is
// refused with a one-line reason naming it and its 1-based character position,
// as is a name longer than kMaxNameChars, which the windows would not open.
struct CleanName {
    std::string name;
    std::optional<std::string> error;
};
CleanName cleanname(std::string_view raw);

}  // namespace orrinth
