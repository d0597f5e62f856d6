#pragma once

#include <string>
#include <string_view>

namespace orrinth {

// The text as a plain-text file holds it: UTF-8 as given, every line break
// (CR LF, a lone CR or a lone LF, as an editor may leave them) written as CR LF.
std::string plaintextdocument(std::string_view utf8text);

// Whether every line break of the text is already CR LF, so that
// plaintextdocument() would return it unchanged.
bool crlfonly(std::string_view text);

}  // namespace orrinth
