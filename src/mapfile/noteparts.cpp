/*
 * Cuts a note into views at its "---" front matter and its orrinth begin and end markers. It
 * computes a 32-bit FNV-1a checksum over Orrinth's front entries and the generated text, and it
 * wraps a newly appended note in markers that carry that checksum. The unmarked form of a note can
 * also be rebuilt. marknote writes exactly the layout that noteparts and markedsum read back, so a
 * later run recomputes the same sum from an untouched note.
 */
#include "mapfile/noteparts.h"

#include <charconv>
#include <cstdio>

namespace orrinth {

namespace {

constexpr std::string_view kFrontLine = "---\n";

// The line starting at `at`, with its line end.
std::string_view lineat(std::string_view text, std::size_t at) {
    const std::size_t end = text.find('\n', at);
    // When there is no newline after `at`, the line runs to the end of the text.
    return text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at + 1);
}

// Matches are looked for only at line starts, beginning at `from`, which must itself be a line
// start. Returns npos when no line matches.
std::size_t linestarting(std::string_view text, std::string_view start, std::size_t from) {
    for (std::size_t at = from; at < text.size();) {
        if (text.substr(at).starts_with(start)) return at;
        const std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) break;
        at = end + 1;
    }
    return std::string_view::npos;
}

std::optional<std::uint32_t> markedsum(std::string_view line) {
    std::string_view digits = line.substr(kBeginMarker.size());
    // The marker prefix must be followed by exactly 8 characters and then " -->". The size check
    // comes first, because substr(8) on a shorter view would throw.
    if (digits.size() < 8 || !digits.substr(8).starts_with(" -->")) return std::nullopt;
    std::uint32_t sum = 0;
    // Base 16 over exactly those 8 characters, and parsing must reach the eighth. For example,
    // "3f2a91c0" gives 0x3f2a91c0, while "3f2a91cg" is refused.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + 8, sum, 16);
    if (error != std::errc{} || end != digits.data() + 8) return std::nullopt;
    return sum;
}

void fnv(std::uint32_t& hash, std::string_view bytes) {
    for (const char c : bytes) {
        // XOR first, then multiply, as FNV-1a does. The cast to unsigned char keeps bytes above
        // 127 from sign-extending.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619U;
    }
}

}  // namespace

NoteParts noteparts(std::string_view note) {
    NoteParts parts;
    std::string_view rest = note;
    if (note.starts_with(kFrontLine)) {
        // The search for the closing line starts after the opening "---" line. Without a closing
        // line there is no front matter, and the whole note is `before`.
        const std::size_t close = linestarting(note, kFrontLine, kFrontLine.size());
        if (close != std::string_view::npos) {
            parts.hasfront = true;
            parts.front = note.substr(kFrontLine.size(), close - kFrontLine.size());
            rest = note.substr(close + kFrontLine.size());
        }
    }
    parts.before = rest;
    const std::size_t begin = linestarting(rest, kBeginMarker, 0);
    if (begin == std::string_view::npos) return parts;
    const std::string_view beginline = lineat(rest, begin);
    const std::size_t inside = begin + beginline.size();
    // The end marker counts only after the begin marker's line.
    const std::size_t end = linestarting(rest, kEndMarker, inside);
    const std::optional<std::uint32_t> sum = markedsum(beginline);
    // A begin marker with a malformed checksum, or one with no end marker, is treated as no
    // markers at all, and everything after the front matter stays `before`.
    if (end == std::string_view::npos || !sum) return parts;
    const std::size_t past = end + lineat(rest, end).size();
    parts.before = rest.substr(0, begin);
    parts.checksum = sum;
    parts.marked = rest.substr(begin, past - begin);
    parts.generated = rest.substr(inside, end - inside);
    parts.after = rest.substr(past);
    return parts;
}

std::uint32_t notechecksum(const std::vector<FrontEntry>& own, std::string_view generated) {
    std::uint32_t hash = 2166136261U;
    for (const FrontEntry& entry : own) fnv(hash, entry.text);
    // A zero byte separates the entries from the generated text, so moving bytes across that
    // boundary changes the sum.
    fnv(hash, std::string_view("\0", 1));
    fnv(hash, generated);
    return hash;
}

void marknote(std::string& out, std::size_t from) {
    const NoteParts parts = noteparts(std::string_view(out).substr(from));
    // Everything after the front matter becomes the generated text, plus a newline. For example,
    // "abc" is written as "abc\n" followed by the end marker's line, and unmarkednote strips that
    // one newline again.
    const std::string generated = std::string(parts.before) + "\n";
    char sum[9];
    // "%08x" gives 8 lowercase hex digits, and the 9-byte buffer holds those plus the terminating
    // null. That is the width markedsum reads back.
    std::snprintf(sum, sizeof sum, "%08x", notechecksum(frontentries(parts.front), generated));
    std::string marked;
    if (parts.hasfront) marked.append(kFrontLine).append(parts.front).append(kFrontLine);
    marked.append(kBeginMarker).append(sum).append(" -->\n");
    marked.append(generated).append(kEndMarker).append("\n");
    out.replace(from, std::string::npos, marked);
}

std::string unmarkednote(const NoteParts& parts) {
    std::string note;
    if (parts.hasfront) note.append(kFrontLine).append(parts.front).append(kFrontLine);
    std::string_view generated = parts.generated;
    // This removes only the single newline that marknote added after the generated text.
    if (generated.ends_with('\n')) generated.remove_suffix(1);
    return note.append(parts.before).append(generated).append(parts.after);
}

}  // namespace orrinth
