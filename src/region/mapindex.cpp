/*
 * Appends a map folder's index note to out as Markdown text: front matter, then a heading with the
 * picture and a density line, then the command that remakes the map for the game master alone,
 * then the hex tables. A subsector gets one table holding every hex. A sector gets one table per
 * subsector letter, leaving out letters that have no hexes. Each row links the star's own note.
 * For a hex its audience may not see whole, the row blanks the counts and reads "not visited".
 */
#include "region/mapindex.h"

#include "readout/frontmatter.h"
#include "readout/markdowntext.h"
#include "region/mapnames.h"
#include "region/mapscene.h"
#include "region/playersmap.h"
#include "region/systemnote.h"

namespace orrinth {

namespace {

// Letters A to P.
constexpr int kSubsectors = 16;

void frontmatter(std::string& out, const RegionMap& map) {
    FrontMatter yaml(out);
    yaml.text("map", mapshape(map.request.size).name);
    // A players' folder must never be taken for the game master's, nor the other way.
    if (map.audience == MapAudience::players) yaml.text("audience", "players");
    // Only the game master's note carries the seed, as only it carries the remake command.
    if (map.audience == MapAudience::gm) yaml.number("seed", map.request.seed);
    if (!map.names.sector.empty()) yaml.text("sectorname", map.names.sector);
    // A subsector map takes its name from its sector's subsector A, the area it covers.
    if (map.request.size == MapSize::subsector && !map.names.subsector('A').empty())
        yaml.text("subsectorname", map.names.subsector('A'));
    yaml.text("density", densityinfo(map.request.density).name);
    yaml.list("flags", flagwords(map.request.flags));
    yaml.number("systems", map.hexes.size());
    yaml.text("picture", kMapPicture);
    yaml.tags({"map"});
    yaml.end();
}

// The cell's text goes through appendmarkdown and the cell ends with its closing bar.
void cell(std::string& out, std::string_view text) {
    out += ' ';
    appendmarkdown(out, text);
    out += " |";
}

void row(std::string& out, const RegionMap& map, const HexSummary& hex) {
    const bool whole = showswhole(map, hex.site.hex);
    out += '|';
    cell(out, hexcode(hex.site.hex));
    out += " [";
    appendmarkdown(out, hex.site.name);
    // The Star cell is a link to the hex's own note, named from hexfilestem plus ".md".
    out.append("](").append(linktarget(hexfilestem(hex.site) + ".md")).append(") |");
    // Counts and the best world appear only when showswhole allows it; the primary star's type
    // shows either way.
    cell(out, whole ? std::to_string(hex.stars.size()) : "");
    cell(out, hex.stars.empty() ? "-" : hex.stars.front().type);
    cell(out, whole ? std::to_string(hex.planets) : "");
    cell(out, whole ? bestworldline(hex) : "not visited");
    out += '\n';
}

void table(std::string& out, const RegionMap& map, const std::vector<const HexSummary*>& hexes) {
    out += "| Hex | Star | Stars | Primary | Planets | Best world |\n";
    // "--:" right-aligns the Stars and Planets counts.
    out += "|---|---|--:|---|--:|---|\n";
    for (const HexSummary* hex : hexes) row(out, map, *hex);
    out += '\n';
}

void heading(std::string& out, const RegionMap& map) {
    const std::string title = maptitle(map);
    out += "# ";
    appendmarkdown(out, title);
    out += "\n\n![";
    appendmarkdown(out, title);
    out.append("](").append(linktarget(kMapPicture)).append(")\n\n");
    const DensityInfo& d = densityinfo(map.request.density);
    std::string density(d.name);
    // Turns a lowercase first letter into its capital by ASCII arithmetic: a name starting with
    // 'd' gets 'D'.
    density[0] = static_cast<char>(density[0] - 'a' + 'A');
    const std::size_t n = map.hexes.size();
    appendmarkdownline(out, density + " density (" + std::string(d.chance) +
                                "): " + std::to_string(n) + (n == 1 ? " system" : " systems"));
    out += "\n\n";
    // Players' notes stop here, without the command that would remake the map.
    if (map.audience == MapAudience::players) return;
    out.append("```sh\n")
        .append(
            mapcommand(map.request.size, map.request.seed, map.request.density, map.request.flags))
        .append("\n```\n\n");
}

}  // namespace

void appendmapindex(std::string& out, const RegionMap& map) {
    frontmatter(out, map);
    heading(out, map);
    // An empty map still gets its front matter and heading, then this single line.
    if (map.hexes.empty()) {
        out += "No systems.\n\n";
    } else if (map.request.size == MapSize::subsector) {
        std::vector<const HexSummary*> all;
        for (const HexSummary& hex : map.hexes) all.push_back(&hex);
        table(out, map, all);
    } else {
        for (int s = 0; s < kSubsectors; ++s) {
            const char letter = static_cast<char>('A' + s);
            std::vector<const HexSummary*> inside;
            for (const HexSummary& hex : map.hexes) {
                // Each subsector's pass scans every hex, keeping map.hexes' order inside each
                // table.
                if (subsectorof(hex.site.hex) == letter) inside.push_back(&hex);
            }
            if (inside.empty()) continue;
            out += "## ";
            appendmarkdown(out, subsectortitle(map, letter));
            out += "\n\n";
            table(out, map, inside);
        }
    }
    // Every branch ends in a blank line, so dropping the last newline leaves exactly one at the
    // end.
    out.pop_back();  // one line end at the end of the file
}

}  // namespace orrinth
