/*
 * Checks a --name code point by code point. Valid UTF-8 is copied as it came, and each invalid
 * sequence that nextcodepoint reports becomes the three bytes of U+FFFD. The cleaned name's length
 * is checked last.
 */
#include "cli/namecheck.h"

#include <cstdio>

#include "core/namelimit.h"
#include "core/utf8.h"

namespace orrinth {

namespace {

constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";  // U+FFFD

std::string codepointname(char32_t cp) {
    char buffer[16];
    // Uppercase hex with at least four digits: a tab gives "U+0009".
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(cp));
    return buffer;
}

}  // namespace

bool iscontrol(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
}

CleanName cleanname(std::string_view raw) {
    CleanName clean;
    clean.name.reserve(raw.size());
    std::size_t pos = 0;
    // position counts characters from 1 while pos counts bytes. In "é\t" the tab is at byte 2 but
    // is reported as character 2.
    for (std::size_t position = 1; pos < raw.size(); ++position) {
        const std::size_t start = pos;
        const char32_t cp = nextcodepoint(raw, pos);
        if (iscontrol(cp)) {
            clean.error = "--name holds the control character " + codepointname(cp) +
                          " at character " + std::to_string(position) + "; remove it from the name";
            return clean;
        }
        if (cp == kReplacementChar) {
            // A literal U+FFFD already in the input comes out as these same bytes.
            clean.name += kReplacementUtf8;
        } else {
            clean.name.append(raw, start, pos - start);
        }
    }
    clean.error = namelengthproblem(clean.name, "--name");
    return clean;
}

}  // namespace orrinth
