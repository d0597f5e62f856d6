#include "diagram/textfit.h"

#include <algorithm>
#include <array>

#include <uniwidth.h>

#include "diagram/graphemes.h"
#include "core/utf8.h"

namespace orrinth {

namespace {

// clang-format off
// Advance widths of DejaVu Sans for ASCII 32..126, in thousandths of the size.
constexpr std::array<short, 95> kRegular = {
    317, 400, 459, 837, 636, 950, 779, 274, 390, 390, 500, 837, 317, 360, 317, 336,
    636, 636, 636, 636, 636, 636, 636, 636, 636, 636, 336, 336, 837, 837, 837, 530,
   1000, 684, 686, 698, 770, 631, 575, 774, 751, 294, 294, 655, 557, 862, 748, 787,
    603, 787, 694, 634, 610, 731, 684, 988, 685, 610, 685, 390, 336, 390, 837, 500,
    500, 612, 634, 549, 634, 615, 352, 634, 633, 277, 277, 579, 277, 974, 633, 611,
    634, 634, 411, 520, 392, 633, 591, 817, 591, 591, 524, 636, 336, 636, 837};
// The same for DejaVu Sans Bold.
constexpr std::array<short, 95> kBold = {
    348, 456, 520, 837, 695,1001, 872, 306, 457, 457, 522, 837, 379, 415, 379, 365,
    695, 695, 695, 695, 695, 695, 695, 695, 695, 695, 399, 399, 837, 837, 837, 580,
   1000, 773, 762, 733, 830, 683, 683, 820, 836, 372, 372, 774, 637, 995, 836, 850,
    732, 850, 770, 720, 682, 812, 773,1103, 770, 724, 725, 457, 365, 457, 837, 500,
    500, 674, 715, 592, 715, 678, 435, 715, 711, 342, 342, 665, 342,1041, 711, 687,
    715, 715, 493, 595, 478, 711, 651, 923, 645, 651, 582, 711, 365, 711, 837};

// Characters whose width no rule below gives, in ems: dashes and ligatures of
// whole phrases, and marks DejaVu draws with an advance of their own.
struct Odd {
    char32_t cp;
    double ems;
};
constexpr std::array<Odd, 9> kOddWidths = {{
    {0x00AD, 0.45},  // soft hyphen
    {0x0488, 0.45},  // Cyrillic hundred-thousands and millions signs
    {0x0489, 0.45},
    {0x065A, 0.50},  // Arabic vowel sign
    {0x2E3A, 2.00},  // two-em dash
    {0x2E3B, 3.00},  // three-em dash
    {0xFDFA, 3.00},  // Arabic ligatures of whole phrases
    {0xFDFB, 2.50},
    {0xFDFD, 4.50},
}};

// Ranges whose characters DejaVu Sans or Sans Bold draws wider than an em: the
// widest glyph of each, rounded up (where ranges nest, the larger counts).
struct Range {
    char32_t first, last;
    double ems;
};
constexpr std::array<Range, 37> kWideRanges = {{
    {0x00080, 0x0024F, 1.10},  // Latin supplements and extensions
    {0x00152, 0x00153, 1.20},  //   OE
    {0x00174, 0x00175, 1.15},  //   W with circumflex
    {0x001C4, 0x001CC, 1.56},  //   DZ, LJ, NJ digraphs
    {0x001F1, 0x001F6, 1.56},
    {0x00250, 0x002AF, 1.25},  // IPA
    {0x00370, 0x003FF, 1.10},  // Greek
    {0x00400, 0x0052F, 1.45},  // Cyrillic
    {0x00600, 0x006FF, 1.40},  // Arabic
    {0x007C0, 0x007FF, 1.05},  // N'Ko
    {0x00E80, 0x00EFF, 1.40},  // Lao
    {0x010A0, 0x010FF, 1.10},  // Georgian
    {0x01400, 0x0167F, 2.05},  // Canadian syllabics
    {0x01680, 0x0169F, 1.90},  // Ogham
    {0x01D00, 0x01DBF, 1.10},  // phonetic extensions
    {0x01E00, 0x01EFF, 1.15},  // Latin extended additional
    {0x01F00, 0x01FFF, 1.30},  // Greek extended
    {0x02030, 0x0203F, 1.90},  // per mille, per ten thousand
    {0x02040, 0x0204F, 1.05},
    {0x020A0, 0x020CF, 1.55},  // currency signs
    {0x02100, 0x0218F, 1.70},  // letterlike symbols, number forms
    {0x02190, 0x02BFF, 1.70},  // arrows, mathematical and technical symbols
    {0x02C60, 0x02C7F, 1.25},  // Latin extended C
    {0x02D00, 0x02D7F, 1.05},  // Georgian supplement, Tifinagh
    {0x0A4D0, 0x0A4FF, 1.15},  // Lisu
    {0x0A640, 0x0A69F, 1.45},  // Cyrillic extended B
    {0x0A720, 0x0A7FF, 1.45},  // Latin extended D
    {0x0F400, 0x0F4FF, 1.20},  // private use DejaVu fills
    {0x0FB00, 0x0FDFF, 1.75},  // presentation forms
    {0x0FE70, 0x0FEFF, 1.45},
    {0x0FFF0, 0x0FFFF, 1.15},  // specials
    {0x10300, 0x1032F, 1.45},  // Old Italic
    {0x1D400, 0x1D7FF, 1.15},  // mathematical alphanumerics
    {0x1EE00, 0x1EEFF, 1.25},  // Arabic mathematical alphabet
    {0x1F000, 0x1F0FF, 1.40},  // mahjong, domino and playing-card symbols
    {0x1F300, 0x1F64F, 1.65},  // DejaVu's own emoji
    {0x1F650, 0x1FAFF, 1.30},
}};
// clang-format on

// East Asian wide, fullwidth and emoji characters: a CJK face draws them an em
// wide, a colour emoji face up to a quarter more.
constexpr double kWideEms = 1.3;
// Fallback faces differ from DejaVu; a little room keeps them inside too.
constexpr double kSlack = 1.04;
constexpr std::string_view kEllipsis = "\u2026";

bool dropped(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0xFFFE || cp == 0xFFFF;
}

double advance(char32_t cp, bool bold) {
    if (cp >= 0x20 && cp < 0x7F) {
        const auto i = static_cast<std::size_t>(cp - 0x20);
        return (bold ? kBold[i] : kRegular[i]) / 1000.0;
    }
    for (const Odd& o : kOddWidths) {
        if (o.cp == cp) return o.ems;
    }
    const int columns = uc_width(cp, "UTF-8");
    if (columns == 0) return 0;  // a combining mark, joiner or variation selector
    double ems = columns == 2 ? kWideEms : 1.0;
    for (const Range& r : kWideRanges) {
        if (cp >= r.first && cp <= r.last) ems = std::max(ems, r.ems);
    }
    return ems;
}

double cpwidth(char32_t cp, double size, bool bold) {
    return advance(cp, bold) * size * kSlack;
}

// The widths of the text's grapheme clusters, after their starts.
struct Clusters {
    std::vector<std::size_t> starts;  // and the end
    std::vector<double> widths;
};

Clusters clustersof(std::string_view clean, double size, bool bold) {
    Clusters c{graphemestarts(clean), {}};
    for (std::size_t i = 0; i + 1 < c.starts.size(); ++i)
        c.widths.push_back(
            textwidth(clean.substr(c.starts[i], c.starts[i + 1] - c.starts[i]), size, bold));
    return c;
}

std::string_view trimmed(std::string_view s, bool front, bool back) {
    while (front && s.starts_with(' ')) s.remove_prefix(1);
    while (back && s.ends_with(' ')) s.remove_suffix(1);
    return s;
}

}  // namespace

std::string cleantext(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t cp = nextcodepoint(text, pos);
        if (!dropped(cp)) appendutf8(out, cp);
    }
    return out;
}

double textwidth(std::string_view clean, double size, bool bold) {
    double width = 0;
    for (std::size_t pos = 0; pos < clean.size();)
        width += cpwidth(nextcodepoint(clean, pos), size, bold);
    return width;
}

std::string fittext(std::string_view text, double size, bool bold, double room) {
    const std::string clean = cleantext(text);
    if (textwidth(clean, size, bold) <= room) return clean;
    const double budget = room - textwidth(kEllipsis, size, bold);
    if (budget <= 0) return {};
    const Clusters c = clustersof(clean, size, bold);
    double width = 0;
    std::size_t end = 0;
    for (std::size_t i = 0; i < c.widths.size() && width + c.widths[i] <= budget; ++i) {
        width += c.widths[i];
        end = c.starts[i + 1];
    }
    // No dangling space before the ellipsis.
    return std::string(trimmed(std::string_view(clean).substr(0, end), false, true)) +
           std::string(kEllipsis);
}

std::string fitmiddle(std::string_view text, double size, bool bold, double room) {
    const std::string clean = cleantext(text);
    if (textwidth(clean, size, bold) <= room) return clean;
    const double budget = room - textwidth(kEllipsis, size, bold);
    if (budget <= 0) return {};
    const Clusters c = clustersof(clean, size, bold);
    const std::size_t n = c.widths.size();
    std::size_t head = 0, tail = n;  // clusters [0, head) and [tail, n) are kept
    double headw = 0, tailw = 0;
    while (head < tail && headw + c.widths[head] <= budget / 2) headw += c.widths[head++];
    while (tail > head && tailw + c.widths[tail - 1] <= budget - headw) tailw += c.widths[--tail];
    const std::string_view all = clean;
    return std::string(trimmed(all.substr(0, c.starts[head]), false, true)) +
           std::string(kEllipsis) + std::string(trimmed(all.substr(c.starts[tail]), true, false));
}

std::vector<std::string> wraptext(std::string_view text, double size, bool bold, double room,
                                  std::size_t maxlines) {
    const std::string clean = cleantext(text);
    std::vector<std::string> lines;
    if (maxlines == 0) return lines;
    std::string line;
    double width = 0;
    const double space = cpwidth(' ', size, bold);
    std::size_t pos = 0;
    while (pos < clean.size()) {
        const std::size_t stop = std::min(clean.find(' ', pos), clean.size());
        const std::string word = clean.substr(pos, stop - pos);
        const double w = textwidth(word, size, bold);
        if (!line.empty() && width + space + w > room) {
            if (lines.size() + 1 == maxlines) break;  // the rest joins the last line
            lines.push_back(std::move(line));
            line.clear();
            width = 0;
        }
        if (line.empty()) {
            line = w <= room ? word : fitmiddle(word, size, bold, room);
            width = textwidth(line, size, bold);
        } else {
            line += ' ' + word;
            width += space + w;
        }
        pos = stop + 1;
    }
    if (pos < clean.size()) line = fitmiddle(line + " " + clean.substr(pos), size, bold, room);
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

}  // namespace orrinth
