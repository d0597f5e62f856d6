/*
 * Splits YAML front matter into its top-level entries line by line, without a YAML parser. A line
 * opens a new entry when it starts with none of space, tab, '-', '#' or CR and holds a colon.
 * mergefront uses these entries to rebuild a note's front matter, keeping the game master's own
 * entries around Orrinth's. entrywords pulls the words out of a value written as a flow list or a
 * block list. Every entry's views point into the caller's text, which must outlive them.
 */
#include "mapfile/frontentries.h"

#include <algorithm>
#include <map>

namespace orrinth {

namespace {

// A top-level key starts its line; indented lines, list items and comments
// belong to the key above them.
bool startskey(std::string_view text) {
    // Only the first line of `text` is looked at.
    const std::string_view line = text.substr(0, text.find('\n'));
    if (line.empty()) return false;
    const char first = line.front();
    if (first == ' ' || first == '\t' || first == '-' || first == '#' || first == '\r')
        return false;
    // "name: Vega" starts a key; "  - core", "# seen" and a line with no colon do not.
    return line.find(':') != std::string_view::npos;
}

std::string_view keyof(std::string_view line) {
    std::string_view key = line.substr(0, line.find(':'));
    while (!key.empty() && (key.back() == ' ' || key.back() == '\t')) key.remove_suffix(1);
    // Trailing blanks are dropped, then one pair of matching quotes, so "\"flags\" : x" gives the
    // key flags.
    if (key.size() >= 2 && (key.front() == '"' || key.front() == '\'') && key.back() == key.front())
        key = key.substr(1, key.size() - 2);
    return key;
}

std::string_view trimmed(std::string_view s) {
    constexpr std::string_view kBlank = " \t\r\n";
    const std::size_t first = s.find_first_not_of(kBlank);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kBlank) - first + 1);
}

}  // namespace

std::vector<FrontEntry> frontentries(std::string_view front) {
    std::vector<FrontEntry> entries;
    std::size_t start = 0;
    for (std::size_t at = 0; at < front.size();) {
        // One past the line's newline, or the text's end when the last line has none. For "a:
        // 1\nb" (six bytes), the first line ends at 5 and the second at 6.
        const std::size_t end = std::min(front.find('\n', at), front.size() - 1) + 1;
        const std::string_view line = front.substr(at, end - at);
        // Requiring at > 0 lets the first line open the first entry instead of closing an empty
        // one.
        if (startskey(line) && at > 0) {
            entries.push_back({keyof(front.substr(start)), front.substr(start, at - start)});
            start = at;
        }
        at = end;
    }
    // The last entry runs to the end of the text.
    if (start < front.size()) entries.push_back({keyof(front.substr(start)), front.substr(start)});
    // Lines before the first key are no key's.
    if (!entries.empty() && !startskey(entries.front().text)) entries.front().key = {};
    return entries;
}

// An empty key never matches, so the lines before the first key never count as Orrinth's.
bool haskey(const std::vector<FrontEntry>& entries, std::string_view key) {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const FrontEntry& e) { return !key.empty() && e.key == key; });
}

// Walks `old` once. An entry whose key `made` has is dropped and redirects the following entries
// to that key's buffer; any other entry goes to the current buffer. For old [mine, name, extra]
// with `made` holding name, leading gets mine and name is followed by extra. A key of `made`
// missing from `old` is followed by nothing.
std::string mergefront(const std::vector<FrontEntry>& old, const std::vector<FrontEntry>& made) {
    std::string leading;
    std::map<std::string_view, std::string> following;  // by Orrinth's key before them
    std::string* into = &leading;
    for (const FrontEntry& entry : old) {
        if (haskey(made, entry.key)) {
            into = &following[entry.key];
        } else {
            *into += entry.text;
        }
    }
    std::string out = leading;
    for (const FrontEntry& entry : made) {
        out += entry.text;
        if (const auto found = following.find(entry.key); found != following.end())
            out += found->second;
    }
    return out;
}

std::vector<std::string> entrywords(const FrontEntry& entry) {
    // The value starts after the first colon; an entry with no colon gives an empty value.
    std::string_view value = entry.text.substr(std::min(entry.text.find(':'), entry.text.size()));
    if (!value.empty()) value.remove_prefix(1);
    std::vector<std::string> words;
    std::size_t at = 0;
    // The <= also reads the segment after the last separator, so "a, b" gives both words.
    while (at <= value.size()) {
        const std::size_t end = std::min(value.find_first_of(",\n[]", at), value.size());
        std::string_view word = trimmed(value.substr(at, end - at));
        // A block list item's leading dash is removed, then the word is trimmed again.
        if (!word.empty() && word.front() == '-') word = trimmed(word.substr(1));
        if (word.size() >= 2 && (word.front() == '"' || word.front() == '\'') &&
            word.back() == word.front())
            word = word.substr(1, word.size() - 2);
        if (!word.empty()) words.emplace_back(word);
        at = end + 1;
    }
    return words;
}

}  // namespace orrinth
