#include "diagram/graphemes.h"

#include <cstdint>

#include <unigbrk.h>

namespace orrinth {

// libunistring's extended grapheme cluster rules (Unicode's UAX #29), the same
// boundaries a text editor's cursor keeps to.
std::vector<std::size_t> graphemestarts(std::string_view clean) {
    std::vector<std::size_t> out;
    if (!clean.empty()) {
        std::vector<char> breaks(clean.size());
        u8_grapheme_breaks(reinterpret_cast<const std::uint8_t*>(clean.data()), clean.size(),
                           breaks.data());
        for (std::size_t i = 0; i < clean.size(); ++i) {
            if (i == 0 || breaks[i] != 0) out.push_back(i);
        }
    }
    out.push_back(clean.size());
    return out;
}

}  // namespace orrinth
