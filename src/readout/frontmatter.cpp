/*
 * Writes YAML front matter into a string the caller owns. FrontMatter keeps a reference to that
 * string, so the string must outlive the object. The constructor writes the opening "---", each
 * text, number, list or tags call appends one key line, and end() closes the block, so key calls
 * belong between construction and end(). Every string value passes through appendquoted, which
 * walks the text code point by code point.
 */
#include "readout/frontmatter.h"

#include <cstdio>

#include "core/utf8.h"

namespace orrinth {

namespace {

bool escaped(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029 ||
           cp == 0xFEFF || cp == 0xFFFE || cp == 0xFFFF;
}

void appendquoted(std::string& out, std::string_view text) {
    out += '"';
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        const char32_t cp = nextcodepoint(text, pos);
        // Only the ASCII quote and backslash reach here, so the cast to char is exact.
        if (cp == '"' || cp == '\\') {
            out += '\\';
            out += static_cast<char>(cp);
        } else if (escaped(cp)) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04X", static_cast<unsigned>(cp));
            out += buffer;
        } else if (cp == kReplacementChar) {
            // Bytes that are not UTF-8 come back as the replacement character and are written
            // encoded, so the output is always valid UTF-8.
            appendutf8(out, cp);
        } else {
            // Any other character is copied as its original bytes.
            out.append(text, start, pos - start);
        }
    }
    out += '"';
}

}  // namespace

std::string yamlquoted(std::string_view text) {
    std::string out;
    appendquoted(out, text);
    return out;
}

FrontMatter::FrontMatter(std::string& out) : out_(out) {
    out_ += "---\n";
}

void FrontMatter::text(std::string_view key, std::string_view value) {
    out_.append(key).append(": ");
    appendquoted(out_, value);
    out_ += '\n';
}

void FrontMatter::number(std::string_view key, std::uint64_t value) {
    // Numbers go unquoted, as plain YAML integers.
    out_.append(key).append(": ").append(std::to_string(value)) += '\n';
}

void FrontMatter::list(std::string_view key, const std::vector<std::string>& values) {
    out_.append(key).append(": [");
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out_ += ", ";
        appendquoted(out_, values[i]);
    }
    out_ += "]\n";
}

void FrontMatter::tags(const std::vector<std::string>& words) {
    std::vector<std::string> tags;
    for (const std::string& word : words) tags.push_back("orrinth/" + word);
    list("tags", tags);
}

void FrontMatter::end() {
    out_ += "---\n\n";
}

}  // namespace orrinth
