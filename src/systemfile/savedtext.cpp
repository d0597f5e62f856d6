/*
 * Checks one text against kSavedText in a fixed order (total bytes, then line count, then each
 * line's bytes) and words the first bound it breaks for a person, with numbers grouped in
 * thousands.
 */
#include "systemfile/savedtext.h"

#include <algorithm>

#include "core/namelimit.h"

namespace orrinth {

namespace {

// "12,345": the messages are English.
std::string grouped(std::size_t n) {
    std::string digits = std::to_string(n);
    // Inserts a comma every three digits from the right: 12345 becomes "12,345", and 999 stays as
    // it is.
    for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, 1, ',');
    return digits;
}

// "8,192 characters (8,193 bytes with its line break)": the bound counts bytes,
// a person characters, which the CR of a line break is not.
std::string measuredline(std::string_view line) {
    const bool broken = line.ends_with('\r');
    // A trailing CR is left out of the characters but kept in the bytes: an ASCII line of 8,193
    // bytes ending in CR reads "8,192 characters (8,193 bytes with its line break)".
    const std::size_t chars = utf8chars(line.substr(0, line.size() - (broken ? 1 : 0)));
    std::string out = grouped(chars) + " characters";
    if (chars != line.size())
        out +=
            " (" + grouped(line.size()) + " bytes" + (broken ? " with its line break" : "") + ")";
    return out;
}

std::string atmost(std::size_t bytes, const char* unit, int shift) {
    // The shift turns bytes into the unit: 1 << 20 shifted by 20 gives "1 MB (1,048,576 bytes)".
    return std::to_string(bytes >> shift) + " " + unit + " (" + grouped(bytes) + " bytes)";
}

}  // namespace

std::optional<std::string> savedtextproblem(std::string_view text) {
    if (text.size() > kSavedText.bytes)
        return "holds " + grouped(text.size()) + " bytes; a saved system keeps at most " +
               atmost(kSavedText.bytes, "MB", 20) + " in one text";
    const std::size_t lines = 1 + static_cast<std::size_t>(std::ranges::count(text, '\n'));
    if (lines > kSavedText.lines)
        return "holds " + grouped(lines) + " lines; a saved system keeps at most " +
               grouped(kSavedText.lines) + " lines in one text";
    // Looping while start <= size also visits the empty line after a final newline, and a last
    // line with no newline clamps end to the size.
    for (std::size_t start = 0, number = 1; start <= text.size(); ++number) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        if (line.size() > kSavedText.linebytes)
            return "holds a line of " + measuredline(line) + " at line " + grouped(number) +
                   "; a saved system keeps at most " + atmost(kSavedText.linebytes, "KB", 10) +
                   " on one line";
        start = end + 1;
    }
    return std::nullopt;
}

}  // namespace orrinth
