#pragma once

#include <string>
#include <string_view>

namespace orrinth {

// An RTF document of the UTF-8 text: ANSI header, a one-entry Tahoma font table,
// one paragraph per line, \ { } escaped, non-ASCII as \uN?.
std::string rtfdocument(std::string_view utf8text);

}  // namespace orrinth
