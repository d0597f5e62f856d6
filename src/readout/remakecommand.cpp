/*
 * Builds the command line that makes one system again. remakecommand puts each option after the
 * program name in a fixed order (seed, name, continue count, the region flags in kRegionFlags
 * order, decimal comma), and passes the name through shellword, which leaves a word of plain
 * characters bare and wraps any other in single quotes.
 */
#include "readout/remakecommand.h"

#include <algorithm>

namespace orrinth {

namespace {

bool plainchar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '/' || c == ',' || c == '+';
}

}  // namespace

std::string shellword(std::string_view text) {
    if (!text.empty() && std::all_of(text.begin(), text.end(), plainchar)) return std::string(text);
    std::string out = "'";
    for (const char c : text) {
        if (c == '\'') {
            // A quote can't appear inside single quotes, so it closes the quote, adds an escaped
            // quote and reopens: it's becomes 'it'\''s'.
            out += "'\\''";
        } else {
            out += c;
        }
    }
    return out + "'";
}

std::string remakecommand(std::string_view program, const RemakeOptions& options) {
    std::string line(program);
    line += " --seed " + std::to_string(options.seed);
    if (options.name) {
        // Both programs take a value that starts with -- only joined to its option.
        line += options.name->starts_with("--") ? " --name=" : " --name ";
        line += shellword(*options.name);
    }
    // A count of zero leaves --continue out.
    if (options.again > 0) line += " --continue " + std::to_string(options.again);
    for (const RegionFlagNames& f : kRegionFlags)
        if (options.flags.*f.member) line.append(" ").append(f.option);
    if (options.decimalcomma) line += " --decimal-comma";
    return line;
}

}  // namespace orrinth
