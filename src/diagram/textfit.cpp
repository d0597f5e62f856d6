#include "diagram/textfit.h"

#include <algorithm>
#include <array>

#include <uniwidth.h>

#include "diagram/graphemes.h"
#include "readout/utf8.h"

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

// Characters wider than any class rule gives them, in ems.
struct Wide {
    char32_t cp;
    double ems;
};
constexpr std::array<Wide, 5> kExtraWide = {{
    {0x2E3A, 2.0},  // two-em dash
    {0x2E3B, 3.0},  // three-em dash
    {0xFDFA, 3.0},  // Arabic ligatures of whole phrases
    {0xFDFB, 2.5},
    {0xFDFD, 4.5},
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
    for (const Wide& w : kExtraWide) {
        if (w.cp == cp) return w.ems;
    }
    switch (uc_width(cp, "UTF-8")) {
        case 0:
            return 0;  // a combining mark, joiner or variation selector
        case 2:
            return kWideEms;
        default:
            return 1.0;  // wide enough for accented letters, Cyrillic, Greek, symbols
    }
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
