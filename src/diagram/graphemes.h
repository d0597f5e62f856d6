#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace orrinth {

// Where each grapheme cluster of valid UTF-8 text starts, then the text's end:
// the only places the text may be cut. A base letter with its combining marks,
// an emoji with its variation selector, skin tone or zero-width-joined partners,
// and a pair of regional indicators (a flag) each stay whole.
std::vector<std::size_t> graphemestarts(std::string_view clean);

}  // namespace orrinth
