#pragma once

#include <string>
#include <string_view>

namespace orrinth {

// An RTF document of the UTF-8 text: ANSI header, a one-entry Tahoma font table,
// one paragraph per line, \ { } escaped, non-ASCII as \uN ?. Invalid UTF-8
// becomes U+FFFD.
std::string rtfdocument(std::string_view utf8text);

// The same document in pieces, for writers that stream several texts into one
// document: rtfheader() + rtfbody(a) + rtfbody(b) + rtffooter() is
// rtfdocument(a + b) unless a ends in CR and b starts with LF.
std::string_view rtfheader();
std::string rtfbody(std::string_view utf8text);
std::string_view rtffooter();

}  // namespace orrinth
