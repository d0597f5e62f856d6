/*
 * Each code point is copied whole or as '?', and each counts as one shown character toward the
 * limit.
 */
#include "cli/quote.h"

#include "cli/namecheck.h"
#include "core/utf8.h"

namespace orrinth {

std::string quoted(std::string_view text, std::size_t limit) {
    std::string out = "'";
    std::size_t pos = 0;
    for (std::size_t shown = 0; pos < text.size() && shown < limit; ++shown) {
        const std::size_t start = pos;
        const char32_t cp = nextcodepoint(text, pos);
        if (cp == kReplacementChar || iscontrol(cp)) {
            out += '?';
        } else {
            out.append(text, start, pos - start);
        }
    }
    // The ellipsis marks only text that the limit cut: with limit 3, abcd gives 'abc...'.
    if (pos < text.size()) out += "...";
    return out + "'";
}

}  // namespace orrinth
