#include "region/systemnote.h"

#include <array>

#include "readout/frontmatter.h"
#include "readout/notefile.h"
#include "readout/remakecommand.h"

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
    std::string word(kLifeWords[static_cast<std::size_t>(life.level)]);
    if (life.intellect > 0) word += "/" + std::to_string(life.intellect);
    return word;
}

std::vector<std::string> tags(const HexSummary& summary, const NoteOrigin& origin) {
    std::vector<std::string> out = {origin.map ? "hex" : "system"};
    if (summary.life.level != LifeLevel::none) out.push_back("life/" + lifeword(summary.life));
    if (summary.breathable > 0) out.emplace_back("breathable");
    return out;
}

void frontmatter(std::string& out, const HexSummary& summary, const NoteOrigin& origin,
                 std::string_view diagram) {
    const std::string& name = summary.site.name;
    FrontMatter yaml(out);
    yaml.text("name", name);
    // Notes apps link a note by its aliases too: [[Iiefc]] finds "0104 Iiefc".
    if (!name.empty()) yaml.list("aliases", {name});
    yaml.number("seed", origin.seed);
    if (origin.again > 0) yaml.number("continue", origin.again);
    yaml.list("flags", flagwords(origin.flags));
    if (origin.map) {
        yaml.text("hex", hexcode(summary.site.hex));
        if (*origin.map == MapSize::sector)
            yaml.text("subsector", std::string(1, subsectorof(summary.site.hex)));
        yaml.number("mapseed", origin.mapseed);
    }
    yaml.number("stars", summary.stars.size());
    std::vector<std::string> types;
    for (const HexStar& star : summary.stars) types.push_back(star.type);
    yaml.list("startypes", types);
    yaml.number("planets", static_cast<std::uint64_t>(summary.planets));
    yaml.number("gasgiants", static_cast<std::uint64_t>(summary.gasgiants));
    yaml.number("belts", static_cast<std::uint64_t>(summary.belts));
    yaml.text("life", lifeword(summary.life));
    yaml.number("breathable", static_cast<std::uint64_t>(summary.breathable));
    if (summary.best) yaml.text("bestworld", bestworldline(summary));
    yaml.text("diagram", diagram);
    yaml.tags(tags(summary, origin));
    yaml.end();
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
    return name.empty() ? hexcode(site.hex) : hexcode(site.hex) + " " + name;
}

std::string systemcommand(const NoteOrigin& origin, const std::string& name) {
    RemakeOptions options{.seed = origin.seed,
                          .name = std::nullopt,
                          .again = origin.again,
                          .flags = origin.flags,
                          .decimalcomma = origin.decimalcomma};
    if (!origin.namerolled) options.name = name;
    return remakecommand("orrinth-gen", options);
}

std::string maptitle(MapSize size, std::uint64_t seed) {
    return std::string(mapshape(size).title) + " of seed " + std::to_string(seed);
}

void appendsystemnote(std::string& out, const HexSummary& summary, const NoteOrigin& origin,
                      const NoteSystem& system, std::string_view diagram) {
    frontmatter(out, summary, origin, diagram);
    NoteLinks links;
    links.diagram = diagram;
    links.command = systemcommand(origin, system.starname);
    if (origin.map) {
        links.place = "Hex " + hexcode(summary.site.hex);
        if (*origin.map == MapSize::sector)
            links.place += std::string(" in subsector ") + subsectorof(summary.site.hex);
        links.up = kIndexNote;
        links.uptitle = maptitle(*origin.map, origin.mapseed);
    }
    appendnotebody(out, system, links, NumFormat{origin.decimalcomma ? "," : "."});
}

}  // namespace orrinth
