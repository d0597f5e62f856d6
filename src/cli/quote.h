#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orrinth {

// `text` in single quotes, safe inside a one-line message: control characters
// and bytes that are not UTF-8 show as '?', and past `limit` characters the
// rest shows as "...".
std::string quoted(std::string_view text, std::size_t limit = std::string_view::npos);

}  // namespace orrinth
