#include "region/maplisting.h"

#include <algorithm>
#include <string_view>

namespace orrinth {

namespace {

constexpr std::size_t kTypeWidth = 16;  // "Planetary Nebula", the longest type
constexpr std::string_view kGap = "  ";

void padded(std::string& out, std::string_view text, std::size_t width) {
    out += text;
    if (text.size() < width) out.append(width - text.size(), ' ');
}

std::string counted(int n, std::string_view one, std::string_view many) {
    return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

}  // namespace

std::size_t namewidth(const std::vector<HexSummary>& hexes) {
    std::size_t width = 0;
    for (const HexSummary& h : hexes) width = std::max(width, h.site.name.size());
    return width;
}

void appendlistingline(std::string& out, const HexSummary& hex, MapSize size,
                       std::size_t namewidth) {
    out += hexcode(hex.site.hex);
    if (size == MapSize::sector) out.append(" ").push_back(subsectorof(hex.site.hex));
    out += kGap;
    padded(out, hex.site.name, namewidth);
    out += kGap;
    padded(out, counted(static_cast<int>(hex.stars.size()), "star", "stars"), 7);
    out += kGap;
    padded(out, hex.stars.empty() ? "-" : hex.stars.front().type, kTypeWidth);
    out += kGap;
    // Counts right-aligned up to 99: " 7 planets", "12 planets", " 1 planet ".
    padded(out, (hex.planets < 10 ? " " : "") + counted(hex.planets, "planet", "planets"), 10);
    out += kGap;
    out += bestworldline(hex);
    out += "\r\n";
}

}  // namespace orrinth
