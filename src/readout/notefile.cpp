#include "readout/notefile.h"

#include <array>

#include "core/utf8.h"

namespace orrinth {

namespace {

constexpr std::string_view kForbidden = "/\\:*?\"<>|#^[]";

struct Range {
    char32_t first;
    char32_t last;
};
// clang-format off
// Characters that do not show, yet change how a name reads or sorts.
// first    last
constexpr std::array<Range, 6> kInvisible = {{
    {0x00AD, 0x00AD},  // soft hyphen
    {0x200B, 0x200F},  // zero-width spaces and joiners, direction marks
    {0x2028, 0x202E},  // line and paragraph separators, direction embeddings
    {0x2060, 0x206F},  // word joiner, invisible operators, direction isolates
    {0xFEFF, 0xFEFF},  // byte order mark
    {0xFFF9, 0xFFFB},  // interlinear annotations
}};
// clang-format on

bool replaced(char32_t cp) {
    if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) return true;
    if (cp < 0x80 && kForbidden.find(static_cast<char>(cp)) != std::string_view::npos) return true;
    for (const Range& r : kInvisible) {
        if (cp >= r.first && cp <= r.last) return true;
    }
    return false;
}

}  // namespace

std::string safestem(std::string_view text, std::size_t limit) {
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        const char32_t cp = nextcodepoint(text, pos);
        std::string piece;
        if (replaced(cp) || (out.empty() && (cp == '.' || cp == ' '))) {
            piece = "_";
        } else if (cp == kReplacementChar) {
            appendutf8(piece, cp);
        } else {
            piece.assign(text, start, pos - start);
        }
        if (out.size() + piece.size() > limit) break;
        out += piece;
    }
    while (!out.empty() && (out.back() == '.' || out.back() == ' ')) out.pop_back();
    return out;
}

}  // namespace orrinth
