#include "diagram/textfit.h"

#include <array>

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
// clang-format on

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
    return 1.0;  // wide enough for accented letters, symbols and CJK alike
}

double cpwidth(char32_t cp, double size, bool bold) {
    return advance(cp, bold) * size * kSlack;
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
    double width = 0;
    std::size_t end = 0;
    for (std::size_t pos = 0; pos < clean.size();) {
        width += cpwidth(nextcodepoint(clean, pos), size, bold);
        if (width > budget) break;
        end = pos;
    }
    // No dangling space before the ellipsis.
    while (end > 0 && clean[end - 1] == ' ') --end;
    return budget > 0 ? clean.substr(0, end) + std::string(kEllipsis) : std::string();
}

std::vector<std::string> wraptext(std::string_view text, double size, bool bold, double room,
                                  std::size_t maxlines) {
    const std::string clean = cleantext(text);
    std::vector<std::string> lines;
    std::string line;
    double width = 0;
    const double space = cpwidth(' ', size, bold);
    auto flush = [&] {
        lines.push_back(line);
        line.clear();
        width = 0;
    };
    std::size_t pos = 0;
    while (pos < clean.size() && lines.size() < maxlines) {
        const std::size_t stop = std::min(clean.find(' ', pos), clean.size());
        const std::string word = clean.substr(pos, stop - pos);
        const double w = textwidth(word, size, bold);
        if (!line.empty() && width + space + w > room) flush();
        if (lines.size() >= maxlines) break;
        if (w <= room || !line.empty()) {
            if (!line.empty()) line += ' ', width += space;
            line += word, width += w;
            pos = stop + 1;
            continue;
        }
        // A word wider than a whole line: as much of it as fits.
        std::size_t cut = pos, p = pos;
        double used = 0;
        while (p < stop) {
            const std::size_t before = p;
            used += cpwidth(nextcodepoint(clean, p), size, bold);
            if (used > room && before > pos) break;
            cut = p;
        }
        line = clean.substr(pos, cut - pos);
        pos = cut;
        flush();
    }
    if (!line.empty() && lines.size() < maxlines) flush();
    if (pos < clean.size() && !lines.empty()) {
        lines.back() = fittext(lines.back() + " " + clean.substr(pos), size, bold, room);
    }
    return lines;
}

}  // namespace orrinth
