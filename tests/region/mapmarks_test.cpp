// What the game master gave a map, shown in its files: names in every title,
// travel zones as rings with their legend entries, and in each hex's note the
// GM's notes and zone and the systems within reach, none of it for players
// beyond what they may know.
#include <gtest/gtest.h>

#include "flow/systemmaker.h"
#include "region/mapindex.h"
#include "region/maplisting.h"
#include "region/mapnames.h"
#include "region/mapscene.h"
#include "region/playersmap.h"
#include "region/systemnote.h"
#include "region/zonering.h"

namespace orrinth {
namespace {

// Depth first: a group's own texts come before those of its children, in order.
std::vector<std::string> texts(const Group& g) {
    std::vector<std::string> out;
    for (const Shape& s : g.shapes)
        if (const Text* t = std::get_if<Text>(&s)) out.push_back(t->text);
    for (const Group& child : g.children) {
        for (std::string& t : texts(child)) out.push_back(std::move(t));
    }
    return out;
}

// Only an exact match counts; a text that merely contains the wanted one does not.
bool holds(const std::vector<std::string>& all, const std::string& text) {
    return std::find(all.begin(), all.end(), text) != all.end();
}

TEST(MapNames, TitlesAndPlacesSayTheNamesGiven) {
    struct Row {
        MapSize size;
        std::string sector;
        char letter;
        std::string subsector;
        MapAudience audience;
        Hex hex;
        std::string title, place;
    };
    const auto sub = MapSize::subsector;
    const auto sec = MapSize::sector;
    const auto gm = MapAudience::gm;
    const auto players = MapAudience::players;
    // Unnamed titles carry the seed for the GM only. A subsector name leads and puts the sector
    // name in brackets. On a sector map the place names the subsector only when the hex lies in
    // the named one: 0810 is in A, not F.
    const Row rows[] = {
        {sub, "", 'A', "", gm, {2, 10}, "Subsector of seed 7", "Hex 0210"},
        {sub, "", 'A', "", players, {2, 10}, "Subsector", "Hex 0210"},
        {sub, "The Reach", 'A', "", gm, {2, 10}, "The Reach", "Hex 0210"},
        {sub, "The Reach", 'A', "Vess", players, {2, 10}, "Vess (The Reach)", "Hex 0210"},
        {sub, "", 'A', "Vess", gm, {2, 10}, "Vess", "Hex 0210"},
        {sec, "", 'A', "", gm, {9, 11}, "Sector of seed 7", "Hex 0911 in subsector F"},
        {sec, "", 'A', "", players, {9, 11}, "Sector", "Hex 0911 in subsector F"},
        {sec,
         "The Reach",
         'F',
         "Kalora Drift",
         gm,
         {9, 11},
         "The Reach",
         "Hex 0911 in subsector F (Kalora Drift)"},
        {sec,
         "The Reach",
         'F',
         "Kalora Drift",
         gm,
         {8, 10},
         "The Reach",
         "Hex 0810 in subsector A"},
    };
    for (const Row& row : rows) {
        RegionMap map;
        // Rift density is used because titles and places depend only on size, seed, names and
        // audience.
        map.request = {row.size, 7, Density::rift, {}};
        map.names.sector = row.sector;
        map.names.subsector(row.letter) = row.subsector;
        map.audience = row.audience;
        EXPECT_EQ(maptitle(map), row.title);
        EXPECT_EQ(mapscene(map).title, row.title);
        EXPECT_EQ(hexplace(map, row.hex), row.place);
    }
}

TEST(MapNames, ASectorsNamesShowInItsPictureListingAndIndex) {
    RegionMap map = regionmap({MapSize::sector, 7, Density::standard, {}});
    std::string unnamed;
    appendlistinghead(unnamed, map);
    // The listing head adds nothing without names.
    EXPECT_EQ(unnamed, "");  // an unnamed map's listing keeps its bytes

    map.names.sector = "The Reach";
    map.names.subsector('F') = "Kalora Drift";
    std::string head;
    appendlistinghead(head, map);
    // Lines end in CRLF, and the head ends with a blank line.
    EXPECT_EQ(head, "The Reach\r\nSubsector F: Kalora Drift\r\n\r\n");

    const Scene scene = mapscene(map);
    std::vector<std::string> drawn;
    for (const Group& g : scene.groups) {
        for (std::string& t : texts(g)) drawn.push_back(std::move(t));
    }
    EXPECT_TRUE(holds(drawn, "The Reach"));
    EXPECT_TRUE(holds(drawn, "Kalora Drift"));

    std::string index;
    appendmapindex(index, map);
    EXPECT_NE(index.find("\n# The Reach\n"), std::string::npos);
    EXPECT_NE(index.find("\nsectorname: \"The Reach\"\n"), std::string::npos);
    EXPECT_NE(index.find("\n## Subsector F: Kalora Drift\n"), std::string::npos);
    // Subsector A gets a heading even without a name.
    EXPECT_NE(index.find("\n## Subsector A\n"), std::string::npos);
}

// The rings of a scene's hexes and grid, by the hex whose centre they ring.
std::vector<std::pair<std::string, TravelZone>> rings(const Scene& scene, MapSize size) {
    std::vector<std::pair<std::string, TravelZone>> out;
    const GridOrigin origin = gridorigin(size);
    for (const Group& g : scene.groups) {
        if (g.kind != GroupKind::hex && g.kind != GroupKind::grid) continue;
        for (const Shape& s : g.shapes) {
            const Circle* c = std::get_if<Circle>(&s);
            if (c == nullptr) continue;
            for (const TravelZone zone : {TravelZone::amber, TravelZone::red}) {
                // A reference ring is built for each zone at this circle's centre. A circle counts
                // as that zone's ring only if its radius is at least 30 and its stroke matches,
                // which leaves out smaller circles.
                const Circle ring = std::get<Circle>(zonering(zone, c->cx, c->cy, c->r));
                if (c->r < 30 || c->paint.stroke != ring.paint.stroke) continue;
                // The ring's centre is mapped back to a hex, or to "outside" if it falls off the
                // grid.
                const std::optional<Hex> hex = hexat(mapshape(size), origin, {c->cx, c->cy});
                out.emplace_back(hex ? hexcode(*hex) : "outside", zone);
            }
        }
    }
    // Sorting makes the comparison independent of drawing order.
    std::sort(out.begin(), out.end());
    return out;
}

TEST(Zones, RingsAndTheirLegendShowOnlyWhereTheGameMasterMarkedThem) {
    RegionMap map = regionmap({MapSize::subsector, 177, Density::sparse, {}});
    // The empty hex is found by stepping down column 1 until no system is there.
    const Hex occupied = map.hexes.front().site.hex;
    Hex empty{1, 1};
    while (hexat(map, empty) != nullptr) ++empty.row;
    struct Row {
        std::vector<HexMarks> marks;
        std::vector<std::pair<std::string, TravelZone>> rings;
        bool amber, red;
    };
    // Rows: no marks; a visited mark with no zone, which draws no ring; amber on a system; red on
    // an empty hex, whose ring is still drawn.
    const Row rows[] = {
        {{}, {}, false, false},
        {{{occupied, "", TravelZone::none, true}}, {}, false, false},
        {{{occupied, "", TravelZone::amber, false}},
         {{hexcode(occupied), TravelZone::amber}},
         true,
         false},
        {{{empty, "", TravelZone::red, false}}, {{hexcode(empty), TravelZone::red}}, false, true},
    };
    for (const Row& row : rows) {
        map.marks = row.marks;
        // Marks are kept sorted in hex order, as hexbefore ranks them.
        std::sort(map.marks.begin(), map.marks.end(),
                  [](const HexMarks& a, const HexMarks& b) { return hexbefore(a.hex, b.hex); });
        const Scene scene = mapscene(map);
        EXPECT_EQ(rings(scene, MapSize::subsector), row.rings);
        // The legend is the scene's last group, and its scale line is always shown.
        const std::vector<std::string> legend = texts(scene.groups.back());
        EXPECT_EQ(holds(legend, "amber zone"), row.amber);
        EXPECT_EQ(holds(legend, "red zone"), row.red);
        EXPECT_TRUE(holds(legend, "1 hex = 1 parsec (3.26 light years)"));
        // The listing's zone column, only when an occupied hex is in a zone.
        std::string line;
        // The zone column is filled only for the amber row: the red mark sits on an empty hex, so
        // the first system has no zone.
        appendlistingline(line, map, map.hexes.front(), listingcolumns(map));
        EXPECT_EQ(line.find("  amber  ") != std::string::npos, row.amber) << line;
    }
}

// A few hexes around 0201, whose marks say "Pirates." and red.
RegionMap markedmap() {
    // Four systems, each with seed 0 and named "Star" plus its hex code.
    RegionMap map;
    map.request = {MapSize::subsector, 9, Density::standard, {}};
    for (const Hex hex : {Hex{1, 1}, Hex{2, 1}, Hex{3, 3}, Hex{5, 5}})
        map.hexes.emplace_back().site = {hex, 0, "Star " + hexcode(hex)};
    // 0201 is marked red, with a two-line note that uses a CRLF break.
    map.marks = {{{2, 1}, "Pirates.\r\nBeware", TravelZone::red, false}};
    return map;
}

TEST(Listing, AReachListsEachHexsNeighboursNearestFirst) {
    struct Row {
        int reach;
        Hex hex;
        std::string line;
    };
    // Neighbours are sorted nearest first, with distances in brackets. "parsec" is singular at 1;
    // 0505 has no system within 2.
    const Row rows[] = {
        {1, {2, 1}, "      within 1 parsec: 0101 Star 0101 (1)\r\n"},
        {2, {2, 1}, "      within 2 parsecs: 0101 Star 0101 (1), 0303 Star 0303 (2)\r\n"},
        {2, {5, 5}, "      within 2 parsecs: none\r\n"},
        {6,
         {5, 5},
         "      within 6 parsecs: 0303 Star 0303 (3), 0201 Star 0201 (5), "
         "0101 Star 0101 (6)\r\n"},
    };
    RegionMap map = markedmap();
    for (const Row& row : rows) {
        map.reach = row.reach;
        std::string lines;
        appendlistingline(lines, map, *hexat(map, row.hex), listingcolumns(map));
        // Only the text after the hex's own first line is compared.
        EXPECT_EQ(lines.substr(lines.find("\r\n") + 2), row.line);
    }
    // A reach of 0 writes no "within" line.
    map.reach = 0;
    std::string line;
    appendlistingline(line, map, map.hexes.front(), listingcolumns(map));
    EXPECT_EQ(line.find("within"), std::string::npos);
}

// The system is remade with the fixed seed 12345 under the hex's name. The origin points at the
// map, so the note can read its marks and neighbours.
std::string noteof(const RegionMap& map, Hex hex) {
    SystemMaker maker;
    const HexSummary& summary = *hexat(map, hex);
    const Generation& g = maker.make(12345, summary.site.name);
    const HexSummary made = summarisehex(summary.site, g.sys, g.passes);
    const NoteOrigin origin{
        .seed = 12345, .map = map.request.size, .mapseed = map.request.seed, .region = &map};
    std::string note;
    appendsystemnote(note, made, origin, {g.starname, g.sys, g.passes, g.texts.labels}, "x.svg");
    return note;
}

TEST(HexNote, HoldsTheGameMastersNotesAndTheSystemsWithinTwoParsecs) {
    const RegionMap map = markedmap();
    const std::string note = noteof(map, {2, 1});
    // The zone line comes first, and the mark's CRLF becomes a plain newline.
    EXPECT_NE(note.find("\n## Game master's notes\n\nTravel zone: Red\n\nPirates.\nBeware\n"),
              std::string::npos)
        << note;
    // Each neighbour links to its note file, named by hex code and name with spaces written as
    // %20.
    EXPECT_NE(note.find("\n## Within reach\n\n1 hex = 1 parsec (3.26 light years).\n\n"
                        "| Star | Hex | Parsecs |\n|---|---|--:|\n"
                        "| [Star 0101](0101%20Star%200101.md) | 0101 | 1 |\n"
                        "| [Star 0303](0303%20Star%200303.md) | 0303 | 2 |\n"),
              std::string::npos)
        << note;
    // 0505 is five parsecs from 0201, beyond the two shown.
    EXPECT_EQ(note.find("0505"), std::string::npos);
    EXPECT_NE(note.find("orrinth-gen --seed 12345"), std::string::npos);

    const std::string lone = noteof(map, {5, 5});
    // 0505 has no neighbours within two parsecs and no mark, so its note has no game master's
    // section.
    EXPECT_NE(lone.find("\nNo systems within 2 parsecs.\n"), std::string::npos);
    EXPECT_EQ(lone.find("Game master's"), std::string::npos);
}

TEST(HexNote, ThePlayersNoteTellsNoSeedCommandOrNoteAndOfAnUnvisitedHexNoWorlds) {
    RegionMap visited = markedmap();
    visited.marks.front().visited = true;
    const RegionMap unvisited = playersmap(markedmap());
    // Both player maps, visited or not, must hide the seed, the command, the GM's note and the GM
    // heading.
    for (const RegionMap& map : {playersmap(visited), unvisited}) {
        const std::string note = noteof(map, {2, 1});
        for (const char* secret : {"seed", "12345", "orrinth-gen", "Pirates", "Game master"})
            EXPECT_EQ(note.find(secret), std::string::npos) << secret << "\n" << note;
        // Players see the zone under its own heading instead of the game master's notes.
        EXPECT_NE(note.find("\n## Travel zone\n\nTravel zone: Red\n"), std::string::npos);
        EXPECT_NE(note.find("| [Star 0101](0101%20Star%200101.md) | 0101 | 1 |"),
                  std::string::npos);
    }
    // Only a visited hex shows its stars. The unvisited one keeps just its primary star line and
    // says nothing of planets.
    EXPECT_NE(noteof(playersmap(visited), {2, 1}).find("\n## Stars\n"), std::string::npos);
    const std::string hidden = noteof(unvisited, {2, 1});
    EXPECT_EQ(hidden.find("\n## Stars\n"), std::string::npos);
    EXPECT_EQ(hidden.find("planets"), std::string::npos);
    EXPECT_NE(hidden.find("\nPrimary star: "), std::string::npos);
}

}  // namespace
}  // namespace orrinth
