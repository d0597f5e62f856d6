#include "readout/markdowntext.h"

#include "core/utf8.h"

namespace orrinth {

namespace {

// Special wherever they stand: emphasis, code, links, HTML, entities, math,
// citations, sub- and superscript, attributes, tables, tags.
constexpr std::string_view kAlwaysEscaped = "\\`*_[]<>&$@~^{}|#";
// Special only doubled: Obsidian's ==highlight== and %%comment%%. A lone
// percent is common ("70% Water") and stays as it is.
constexpr std::string_view kEscapedDoubled = "=%";
// What else starts a block at the start of a line: list items, definitions.
constexpr std::string_view kLineStarts = "-+:(";

bool asciialnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool control(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
}

}  // namespace

void appendmarkdown(std::string& out, std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        const char32_t cp = nextcodepoint(text, pos);
        if (control(cp)) {
            out += ' ';
        } else if (cp == kReplacementChar) {
            appendutf8(out, cp);
        } else if (cp < 0x80) {
            const char c = static_cast<char>(cp);
            const bool doubled = pos < text.size() && text[pos] == c;
            if (kAlwaysEscaped.find(c) != std::string_view::npos ||
                (doubled && kEscapedDoubled.find(c) != std::string_view::npos)) {
                out += '\\';
            }
            out += c;
        } else {
            out.append(text, start, pos - start);
        }
    }
}

std::string markdowntext(std::string_view text) {
    std::string out;
    appendmarkdown(out, text);
    return out;
}

void appendmarkdownline(std::string& out, std::string_view text) {
    // Controls become spaces, and four spaces would start code.
    while (!text.empty() && static_cast<unsigned char>(text[0]) <= ' ') text.remove_prefix(1);
    if (text.empty()) return;
    // A run of letters or digits before "." or ")" is an ordered list's number.
    std::size_t run = 0;
    while (run < text.size() && asciialnum(text[run])) ++run;
    const bool numbered = run > 0 && run < text.size() && (text[run] == '.' || text[run] == ')');
    const std::size_t marker = numbered ? run : 0;
    const bool escape = numbered || kLineStarts.find(text[0]) != std::string_view::npos;
    if (!escape) {
        appendmarkdown(out, text);
        return;
    }
    appendmarkdown(out, text.substr(0, marker));
    out += '\\';
    appendmarkdown(out, text.substr(marker));
}

std::string linktarget(std::string_view filename) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string out;
    for (const char c : filename) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = asciialnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
        if (plain) {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4U];
            out += kHex[byte & 0xFU];
        }
    }
    return out;
}

}  // namespace orrinth
