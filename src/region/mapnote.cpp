/*
 * Writes the optional Markdown sections of a hex's note: the game master's marks and the systems
 * within reach. Each section opens with a blank line and a level-two heading.
 */
#include "region/mapnote.h"

#include "readout/markdowntext.h"
#include "region/reach.h"
#include "region/systemnote.h"
#include "region/zonering.h"

namespace orrinth {

namespace {

// The note as the game master wrote it, with a notes app's line ends.
std::string lfonly(const std::string& text) {
    // CR LF and a lone CR both become LF, then trailing line ends are dropped: "a\r\nb\r\n"
    // becomes "a\nb".
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += text[i] == '\r' ? '\n' : text[i];
    }
    while (out.ends_with('\n')) out.pop_back();
    return out;
}

std::string zoneline(TravelZone zone) {
    std::string word(zoneword(zone));
    // Upper-cases the first letter by ASCII arithmetic, so it expects zoneword's lower-case word:
    // "amber" becomes "Amber".
    word[0] = static_cast<char>(word[0] - 'a' + 'A');
    return "Travel zone: " + word;
}

}  // namespace

void appendmarkssection(std::string& out, const RegionMap& map, Hex hex) {
    const HexMarks* marks = marksat(map, hex);
    if (marks == nullptr) return;
    const bool gm = map.audience == MapAudience::gm;
    const bool zone = marks->zone != TravelZone::none;
    // The players' note gets a section only for a zone; the game master's note also gets one for a
    // written note alone.
    if (!zone && (!gm || marks->note.empty())) return;
    out += gm ? "\n## Game master's notes\n\n" : "\n## Travel zone\n\n";
    if (zone) out += zoneline(marks->zone) + "\n";
    if (gm && !marks->note.empty())
        out.append(zone ? "\n" : "").append(lfonly(marks->note)) += '\n';
}

void appendreachsection(std::string& out, const RegionMap& map, Hex hex) {
    out += "\n## Within reach\n\n";
    appendmarkdownline(out, std::string(kMapScale) + ".");
    out += "\n\n";
    const std::vector<Neighbour> near = neighbours(map, hex, kNoteReach);
    if (near.empty()) {
        out += "No systems within " + std::to_string(kNoteReach) + " parsecs.\n";
        return;
    }
    out += "| Star | Hex | Parsecs |\n|---|---|--:|\n";
    for (const Neighbour& n : near) {
        const HexSite& site = n.hex->site;
        out += "| [";
        // Names are Markdown-escaped, and an unnamed system is linked by its hex code instead.
        appendmarkdown(out, site.name.empty() ? hexcode(site.hex) : site.name);
        out.append("](").append(linktarget(hexfilestem(site) + ".md")).append(") | ");
        out.append(hexcode(site.hex))
            .append(" | ")
            .append(std::to_string(n.parsecs))
            .append(" |\n");
    }
}

}  // namespace orrinth
