/*
 * Writes a system's Markdown note: YAML front matter built from its HexSummary and NoteOrigin,
 * then the body from appendnotebody with links filled in from the origin. When the origin carries
 * a RegionMap and the hex is not wholly shown, a short unvisited note is written instead.
 * forplayers decides whether the seed, map seed and remake command appear. On a region, the marks
 * and reach sections follow the body.
 */
#include "region/systemnote.h"

#include <array>

#include "readout/frontmatter.h"
#include "readout/markdowntext.h"
#include "readout/notefile.h"
#include "readout/remakecommand.h"
#include "region/mapnames.h"
#include "region/mapnote.h"
#include "region/playersmap.h"
#include "region/zonering.h"

namespace orrinth {

namespace {

// clang-format off
// How far life got, as the front matter and the tags say it.
// level                  word
constexpr std::array<std::string_view, kLifeLevels> kLifeWords = {
    /* None      */ "none",
    /* Simple    */ "simple",
    /* Plants    */ "plants",
    /* Complex   */ "complex",
    /* Intellect */ "intellect",
};
// clang-format on

// The front matter's word is also its tag's last part, so it is one tag word:
// the degree of intellect nests under "intellect" ("intellect/1"), and the tag
// "life/intellect" still finds every note with intellect.
std::string lifeword(LifeCode life) {
    // kLifeWords is indexed by the level's integer value, so its order must follow the levels as
    // labelled above. For example, level Intellect with intellect 2 gives "intellect/2".
    std::string word(kLifeWords[static_cast<std::size_t>(life.level)]);
    if (life.intellect > 0) word += "/" + std::to_string(life.intellect);
    return word;
}

std::vector<std::string> tags(const HexSummary& summary, const NoteOrigin& origin) {
    // The first tag is "hex" when the note lies on a map and "system" otherwise. A lifeless system
    // gets no life tag, though its front matter still reads "life: none".
    std::vector<std::string> out = {origin.map ? "hex" : "system"};
    if (summary.life.level != LifeLevel::none) out.push_back("life/" + lifeword(summary.life));
    if (summary.breathable > 0) out.emplace_back("breathable");
    return out;
}

// A note without a region never counts as the players', so its seeds are written.
bool forplayers(const NoteOrigin& origin) {
    return origin.region != nullptr && origin.region->audience == MapAudience::players;
}

// The hex, its subsector and the names the game master gave them.
void place(FrontMatter& yaml, const HexSummary& summary, const NoteOrigin& origin) {
    const Hex hex = summary.site.hex;
    yaml.text("hex", hexcode(hex));
    // origin.map is dereferenced here and below, so it must be set before place is called. Only a
    // sector map has a subsector letter.
    if (*origin.map == MapSize::sector) yaml.text("subsector", std::string(1, subsectorof(hex)));
    // The map seed is hidden from the players.
    if (!forplayers(origin)) yaml.number("mapseed", origin.mapseed);
    // Without a region there are no given names or zones, so only the hex codes and the seed are
    // written.
    if (origin.region == nullptr) return;
    const MapNames& names = origin.region->names;
    if (!names.sector.empty()) yaml.text("sectorname", names.sector);
    // On a map smaller than a sector, the whole map counts as subsector 'A', and its name is
    // looked up under that letter.
    const char letter = *origin.map == MapSize::sector ? subsectorof(hex) : 'A';
    if (!names.subsector(letter).empty()) yaml.text("subsectorname", names.subsector(letter));
    const TravelZone zone = zoneat(*origin.region, hex);
    if (zone != TravelZone::none) yaml.text("zone", zoneword(zone));
}

void frontmatter(std::string& out, const HexSummary& summary, const NoteOrigin& origin,
                 std::string_view diagram) {
    const std::string& name = summary.site.name;
    FrontMatter yaml(out);
    yaml.text("name", name);
    // Notes apps link a note by its aliases too: [[Iiefc]] finds "0104 Iiefc".
    if (!name.empty()) yaml.list("aliases", {name});
    if (!forplayers(origin)) {
        yaml.number("seed", origin.seed);
        // The "continue" key is written only when it is nonzero, so a first run omits it.
        if (origin.again > 0) yaml.number("continue", origin.again);
    }
    yaml.list("flags", flagwords(origin.flags));
    if (origin.map) place(yaml, summary, origin);
    yaml.number("stars", summary.stars.size());
    std::vector<std::string> types;
    // The startypes list keeps the order of summary.stars, and its length equals the stars count
    // above.
    for (const HexStar& star : summary.stars) types.push_back(star.type);
    yaml.list("startypes", types);
    yaml.number("planets", static_cast<std::uint64_t>(summary.planets));
    yaml.number("gasgiants", static_cast<std::uint64_t>(summary.gasgiants));
    yaml.number("belts", static_cast<std::uint64_t>(summary.belts));
    yaml.text("life", lifeword(summary.life));
    yaml.number("breathable", static_cast<std::uint64_t>(summary.breathable));
    // The bestworld key is written only when the summary found a best world.
    if (summary.best) yaml.text("bestworld", bestworldline(summary));
    yaml.text("diagram", diagram);
    yaml.tags(tags(summary, origin));
    // The front matter is closed here, and appendnotebody writes the body after it.
    yaml.end();
}

// What the players know of a hex they have not been to.
void appendunvisitednote(std::string& out, const HexSummary& shown, const NoteOrigin& origin) {
    const RegionMap& map = *origin.region;
    const std::string& name = shown.site.name;
    {
        FrontMatter yaml(out);
        yaml.text("name", name);
        if (!name.empty()) yaml.list("aliases", {name});
        place(yaml, shown, origin);
        // Only the primary star, the first in summary.stars, is told, and only when there is at
        // least one star.
        if (!shown.stars.empty()) yaml.text("primary", shown.stars.front().type);
        yaml.tags({"hex", "unvisited"});
        yaml.end();
    }
    out += "# ";
    appendmarkdown(out, name);
    out += "\n\n";
    appendmarkdown(out, hexplace(map, shown.site.hex));
    out += " of [";
    appendmarkdown(out, maptitle(map));
    out.append("](").append(linktarget(kIndexNote)).append(")\n\n");
    if (!shown.stars.empty()) {
        appendmarkdownline(out, "Primary star: " + shown.stars.front().type + " (" +
                                    shown.stars.front().colour + ")");
        out += "\n\n";
    }
    out += "Not visited yet.\n";
    appendmarkssection(out, map, shown.site.hex);
    appendreachsection(out, map, shown.site.hex);
}

}  // namespace

std::vector<std::string> flagwords(const RegionFlags& flags) {
    std::vector<std::string> words;
    for (const RegionFlagNames& f : kRegionFlags)
        if (flags.*f.member) words.emplace_back(f.tag);
    return words;
}

std::string hexfilestem(const HexSite& site) {
    const std::string name = safestem(site.name);
    // When safestem leaves nothing, the stem is the hex code alone, for example "0104". Otherwise
    // it is "0104 Iiefc".
    return name.empty() ? hexcode(site.hex) : hexcode(site.hex) + " " + name;
}

std::string systemcommand(const NoteOrigin& origin, const std::string& name) {
    RemakeOptions options{.seed = origin.seed,
                          .name = std::nullopt,
                          .again = origin.again,
                          .flags = origin.flags,
                          .decimalcomma = origin.decimalcomma};
    // The name goes into the command only when the seed did not roll it, so a name the user gave
    // is made again.
    if (!origin.namerolled) options.name = name;
    return remakecommand("orrinth-gen", options);
}

std::string maptitle(MapSize size, std::uint64_t seed) {
    return std::string(mapshape(size).title) + " of seed " + std::to_string(seed);
}

void appendsystemnote(std::string& out, const HexSummary& summary, const NoteOrigin& origin,
                      const NoteSystem& system, std::string_view diagram) {
    const RegionMap* region = origin.region;
    // A hidden hex gets only the unvisited note, built from shownsummary, and the early return
    // skips the full body and sections.
    if (region != nullptr && !showswhole(*region, summary.site.hex)) {
        appendunvisitednote(out, shownsummary(*region, summary), origin);
        return;
    }
    frontmatter(out, summary, origin, diagram);
    NoteLinks links;
    links.diagram = diagram;
    if (!forplayers(origin)) links.command = systemcommand(origin, system.starname);
    if (origin.map) {
        links.place = "Hex " + hexcode(summary.site.hex);
        // With a map but no region, the place reads for example "Hex 0104 in subsector A", and the
        // up link is titled by the map seed.
        if (*origin.map == MapSize::sector)
            links.place += std::string(" in subsector ") + subsectorof(summary.site.hex);
        links.up = kIndexNote;
        links.uptitle = maptitle(*origin.map, origin.mapseed);
    }
    if (region != nullptr) {
        // A region overrides the place and the up title that the map branch set.
        links.place = hexplace(*region, summary.site.hex);
        links.uptitle = maptitle(*region);
    }
    // The separator follows origin.decimalcomma: a comma or a point.
    appendnotebody(out, system, links, NumFormat{origin.decimalcomma ? "," : "."});
    // The marks and reach sections need a region.
    if (region == nullptr) return;
    appendmarkssection(out, *region, summary.site.hex);
    appendreachsection(out, *region, summary.site.hex);
}

}  // namespace orrinth
