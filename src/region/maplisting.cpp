/*
 * Lays out a map's text listing as fixed-width columns joined by two-space gaps, each line ending
 * in CR LF. appendlistinghead writes the optional title block. Each appendlistingline call then
 * writes one hex, and the map overload takes its widths from listingcolumns so every line pads the
 * name and zone columns alike. Hexes the players have not visited keep the same column positions,
 * with blanks where the counts would be. A map with a reach adds an indented line of neighbours
 * from neighbours().
 */
#include "region/maplisting.h"

#include <algorithm>
#include <string_view>

#include "region/mapnames.h"
#include "region/playersmap.h"
#include "region/reach.h"
#include "region/zonering.h"

namespace orrinth {

namespace {

constexpr std::size_t kTypeWidth = 16;  // "Planetary Nebula", the longest type
constexpr std::string_view kGap = "  ";
constexpr std::size_t kCountWidth = 7;     // "2 stars"
constexpr std::size_t kPlanetsWidth = 10;  // "12 planets"
constexpr std::size_t kZoneWidth = 5;      // "amber"
constexpr std::size_t kReachIndent = 6;

// Pads with spaces up to `width` but never cuts, so a longer text pushes every later column of
// that line to the right.
void padded(std::string& out, std::string_view text, std::size_t width) {
    out += text;
    if (text.size() < width) out.append(width - text.size(), ' ');
}

// Picks the singular only for exactly 1, so 0 reads "0 stars".
std::string counted(int n, std::string_view one, std::string_view many) {
    return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

// The name, the stars, the planets and the best world, and the line's end.
void systemcolumns(std::string& out, const HexSummary& hex, std::size_t namewidth) {
    padded(out, hex.site.name, namewidth);
    out += kGap;
    padded(out, counted(static_cast<int>(hex.stars.size()), "star", "stars"), kCountWidth);
    out += kGap;
    // A hex with no stars gets "-" in the type column so the later columns still line up.
    padded(out, hex.stars.empty() ? "-" : hex.stars.front().type, kTypeWidth);
    out += kGap;
    // Counts right-aligned up to 99: " 7 planets", "12 planets", " 1 planet ".
    padded(out, (hex.planets < 10 ? " " : "") + counted(hex.planets, "planet", "planets"),
           kPlanetsWidth);
    out += kGap;
    out += bestworldline(hex);
    out += "\r\n";
}

void reachline(std::string& out, const RegionMap& map, Hex from) {
    out.append(kReachIndent, ' ').append("within ").append(std::to_string(map.reach));
    out += map.reach == 1 ? " parsec:" : " parsecs:";
    const std::vector<Neighbour> near = neighbours(map, from, map.reach);
    // The label stays even when no system is near, and the line ends in " none" instead of a list.
    if (near.empty()) out += " none";
    for (std::size_t i = 0; i < near.size(); ++i) {
        const HexSite& site = near[i].hex->site;
        out += i == 0 ? " " : ", ";
        out += hexcode(site.hex) + " " + site.name + " (" + std::to_string(near[i].parsecs) + ")";
    }
    out += "\r\n";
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
    // Only a sector map adds the subsector letter, after a space.
    if (size == MapSize::sector) out.append(" ").push_back(subsectorof(hex.site.hex));
    out += kGap;
    systemcolumns(out, hex, namewidth);
}

ListingColumns listingcolumns(const RegionMap& map) {
    return {namewidth(map.hexes), haszones(map)};
}

void appendlistinghead(std::string& out, const RegionMap& map) {
    // A map with neither a sector name nor any subsector name gets no heading lines at all, not
    // even the empty line.
    if (!named(map.names)) return;
    out += maptitle(map) + "\r\n";
    if (map.request.size == MapSize::sector) {
        // Walks the letters 'A' to 'P'; unnamed subsectors are skipped rather than listed as bare
        // letters.
        for (char letter = 'A'; letter < 'A' + kSubsectorLetters; ++letter) {
            if (!map.names.subsector(letter).empty()) out += subsectortitle(map, letter) + "\r\n";
        }
    }
    out += "\r\n";
}

void appendlistingline(std::string& out, const RegionMap& map, const HexSummary& hex,
                       const ListingColumns& columns) {
    const Hex where = hex.site.hex;
    out += hexcode(where);
    if (map.request.size == MapSize::sector) out.append(" ").push_back(subsectorof(where));
    out += kGap;
    if (columns.zones) {
        // Once any occupied hex has a zone, the zone column appears on every line, padded to the
        // width of "amber".
        padded(out, zoneword(zoneat(map, where)), kZoneWidth);
        out += kGap;
    }
    if (showswhole(map, where)) {
        systemcolumns(out, hex, columns.names);
    } else {
        padded(out, hex.site.name, columns.names);
        out.append(kGap).append(kCountWidth, ' ').append(kGap);
        padded(out, hex.stars.empty() ? "-" : hex.stars.front().type, kTypeWidth);
        out.append(kGap).append(kPlanetsWidth, ' ').append(kGap).append("not visited\r\n");
    }
    // The neighbour line follows every hex, visited or not, whenever the map has a reach.
    if (map.reach > 0) reachline(out, map, where);
}

}  // namespace orrinth
