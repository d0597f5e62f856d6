// The kept map file: every kind of game master's edit read back field by
// field, a map without edits kept as its request alone, and every way a text
// can fail to be a map file, in one line.
#include "mapfile/keptmap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "mapfile/mapwriters.h"

namespace orrinth {
namespace {

// The fields are size, seed, density and the three region flags. These flags read coreregion true,
// darkregion false and nearnova true in the written file.
constexpr MapRequest kSector{MapSize::sector, 42, Density::standard, {true, false, true}};
// With {} all three flags are false.
constexpr MapRequest kSubsector{MapSize::subsector, 177, Density::sparse, {}};

// Compares field by field so a failure names the field. Hexes are compared by site alone, because
// a read map has no summaries until summarisemap runs. The sizes are asserted before indexing so
// that a shorter list cannot be read past its end.
void expectsame(const RegionMap& back, const RegionMap& map) {
    EXPECT_EQ(back.request.size, map.request.size);
    EXPECT_EQ(back.request.seed, map.request.seed);
    EXPECT_EQ(back.request.density, map.request.density);
    EXPECT_EQ(back.request.flags, map.request.flags);
    EXPECT_EQ(back.names.sector, map.names.sector);
    EXPECT_EQ(back.names.subsectors, map.names.subsectors);
    ASSERT_EQ(back.hexes.size(), map.hexes.size());
    for (std::size_t i = 0; i < map.hexes.size(); ++i) {
        SCOPED_TRACE(hexcode(map.hexes[i].site.hex));
        EXPECT_EQ(back.hexes[i].site.hex, map.hexes[i].site.hex);
        EXPECT_EQ(back.hexes[i].site.seed, map.hexes[i].site.seed);
        EXPECT_EQ(back.hexes[i].site.name, map.hexes[i].site.name);
    }
    ASSERT_EQ(back.marks.size(), map.marks.size());
    for (std::size_t i = 0; i < map.marks.size(); ++i) {
        SCOPED_TRACE(hexcode(map.marks[i].hex));
        EXPECT_EQ(back.marks[i].hex, map.marks[i].hex);
        EXPECT_EQ(back.marks[i].note, map.marks[i].note);
        EXPECT_EQ(back.marks[i].zone, map.marks[i].zone);
        EXPECT_EQ(back.marks[i].visited, map.marks[i].visited);
    }
}

// The first empty hex of the map, in hex order.
Hex emptyhex(const RegionMap& map) {
    // Scans column by column and row by row from 1, returning the first hex with no system. If
    // every hex is full it returns a default Hex.
    const MapShape& shape = mapshape(map.request.size);
    for (int c = 1; c <= shape.columns; ++c)
        for (int r = 1; r <= shape.rows; ++r)
            if (!hexat(map, {c, r})) return {c, r};
    return {};
}

// Relies on map.hexes being sorted by hexbefore. lower_bound finds the first entry not before the
// new hex. A match on the same hex gets its site replaced; otherwise a fresh summary is inserted
// at that point, which keeps the order.
void place(RegionMap& map, HexSite site) {
    auto it =
        std::lower_bound(map.hexes.begin(), map.hexes.end(), site.hex,
                         [](const HexSummary& h, Hex hex) { return hexbefore(h.site.hex, hex); });
    if (it != map.hexes.end() && it->site.hex == site.hex) {
        it->site = std::move(site);
    } else {
        map.hexes.insert(it, HexSummary{})->site = std::move(site);
    }
}

// A labelled change to a freshly generated map from the given request.
struct Edit {
    const char* what;
    MapRequest request;
    std::function<void(RegionMap&)> edit;
};

TEST(KeptMap, EveryEditReadsBackFieldByField) {
    const std::vector<Edit> edits = {
        {"nothing", kSector, [](RegionMap&) {}},
        {"sector and subsector names", kSector,
         [](RegionMap& m) {
             // The sector name holds quotes and non-ASCII bytes, and another subsector name holds
             // a backslash, so escaping must survive the round trip.
             m.names.sector = "The \"Reach\" \xC3\xA9";
             m.names.subsector('A') = "Kalora Drift";
             m.names.subsector('P') = "Vess\\End";
         }},
        {"the one subsector's name", kSubsector,
         [](RegionMap& m) { m.names.subsector('A') = "Tarn"; }},
        {"renamed", kSector,
         [](RegionMap& m) {
             m.hexes[0].site.name = "New Hope";
             // The last hex gets a name of non-ASCII bytes alone.
             m.hexes.back().site.name = "\xE6\x98\x9F";
         }},
        {"notes, zones and visited", kSector,
         [](RegionMap& m) {
             // editmarks gives a hex's mark to change, and two calls on the same hex add to the
             // same mark. The note holds a line break and quotes.
             editmarks(m, m.hexes[3].site.hex).note = "Pirates.\nTwo lines, a \"quote\".";
             editmarks(m, m.hexes[3].site.hex).zone = TravelZone::amber;
             // A mark set by position rather than taken from the hexes list, so it need not lie on
             // a hex with a system.
             editmarks(m, {32, 40}).zone = TravelZone::red;
             editmarks(m, m.hexes[1].site.hex).visited = true;
         }},
        {"emptied, first and last", kSubsector,
         [](RegionMap& m) {
             // Removing the first and last systems checks emptied hexes at both ends of the order.
             m.hexes.erase(m.hexes.begin());
             m.hexes.pop_back();
         }},
        {"placed in an empty hex, and re-seeded", kSubsector,
         [](RegionMap& m) {
             // The largest 64-bit seed goes into the first free hex, so a placed system's seed
             // must survive the full range.
             place(m, {emptyhex(m), 18446744073709551615u, "Placed"});
             // The same hex and name with seed 7 replaces the site in place, making a re-seeded
             // system.
             place(m, {m.hexes[2].site.hex, 7, m.hexes[2].site.name});
         }},
        {"everything emptied", kSubsector, [](RegionMap& m) { m.hexes.clear(); }},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.what);
        RegionMap map = regionmap(e.request);
        e.edit(map);
        // The kept bytes are read back and compared field by field. Writing the read map again
        // must then give the same bytes, so reading loses nothing the writer emits.
        const std::string bytes = keptmapbytes(map);
        const KeptMapRead read = readkeptmap(bytes);
        // On failure the bytes themselves are printed, to show what was read.
        ASSERT_EQ(read.error, "") << bytes;
        expectsame(*read.map, map);
        EXPECT_EQ(keptmapbytes(*read.map), bytes);
    }
}

TEST(KeptMap, AMapWithoutEditsIsItsRequestAlone) {
    // With no names, hex edits or marks, only the format number and the request are written, one
    // field to a line, with no names, hexes or marks sections at all.
    EXPECT_EQ(keptmapbytes(regionmap(kSector)),
              "{\n"
              "  \"orrinthmap\": 1,\n"
              "  \"map\": \"sector\",\n"
              "  \"seed\": 42,\n"
              "  \"density\": \"standard\",\n"
              "  \"coreregion\": true,\n"
              "  \"darkregion\": false,\n"
              "  \"nearnova\": true\n"
              "}\n");
}

// Each edit a line of its own, so two versions of a map diff line by line.
TEST(KeptMap, EachEditIsALineOfItsOwn) {
    // Makes one edit of each kind on the same first hex: a new name, a subsector name, a zone and
    // a visit.
    RegionMap map = regionmap(kSubsector);
    const Hex first = map.hexes[0].site.hex;
    map.hexes[0].site.name = "Renamed";
    map.names.subsector('A') = "Tarn";
    editmarks(map, first).zone = TravelZone::red;
    editmarks(map, first).visited = true;
    const std::string bytes = keptmapbytes(map);
    const std::string code = hexcode(first);
    // Each section opens on a line of its own, and each hex or mark entry fits on one line, with
    // the zone and visited sharing the mark's line.
    for (const std::string& line :
         {std::string("  \"subsectornames\": {\n    \"A\": \"Tarn\"\n  },\n"),
          "  \"hexes\": [\n    {\"hex\": \"" + code + "\", \"name\": \"Renamed\"}\n  ],\n",
          "  \"marks\": [\n    {\"hex\": \"" + code +
              "\", \"zone\": \"red\", \"visited\": true}\n"})
        EXPECT_NE(bytes.find(line), std::string::npos) << line << "\nin\n" << bytes;
}

// A read map's summaries are those the map draws from the same sites.
TEST(KeptMap, SummarisedAsTheMapSummarisesItsHexes) {
    // A read map holds only sites. summarisemap must fill in the planets, the stars and the best
    // world exactly as summarisedmap does for the same request.
    KeptMapRead read = readkeptmap(keptmapbytes(regionmap(kSubsector)));
    ASSERT_TRUE(read.map);
    summarisemap(*read.map);
    const RegionMap made = summarisedmap(kSubsector);
    ASSERT_EQ(read.map->hexes.size(), made.hexes.size());
    for (std::size_t i = 0; i < made.hexes.size(); ++i) {
        EXPECT_EQ(read.map->hexes[i].planets, made.hexes[i].planets);
        EXPECT_EQ(read.map->hexes[i].stars.size(), made.hexes[i].stars.size());
        EXPECT_EQ(bestworldline(read.map->hexes[i]), bestworldline(made.hexes[i]));
    }
}

// The start of a subsector file at seed 177, sparse: hexes 0206 and 0210 hold
// systems, 0101 and 0103 none.
std::string subsector(const std::string& more) {
    // more is spliced in before the closing brace, so it must start with a comma.
    return "{\"orrinthmap\": 1, \"map\": \"subsector\", \"seed\": 177, \"density\": \"sparse\", "
           "\"coreregion\": false, \"darkregion\": false, \"nearnova\": false" +
           more + "}";
}

// Checks that these four hexes really hold systems or not, so the failures below mean what their
// texts say.
TEST(KeptMap, TheHexesTheBadFilesNameAreAsTheyAssume) {
    const RegionMap map = regionmap(kSubsector);
    EXPECT_TRUE(hexat(map, {2, 6}) && hexat(map, {2, 10}));
    EXPECT_FALSE(hexat(map, {1, 1}) || hexat(map, {1, 3}));
}

struct BadFile {
    std::string text;
    std::string error;
};

TEST(KeptMap, EachBadFileGetsOneClearLine) {
    // Left open like subsector(), so each case closes the brace itself.
    const std::string sectorstart =
        "{\"orrinthmap\": 1, \"map\": \"sector\", \"seed\": 1, \"density\": \"dense\", "
        "\"coreregion\": false, \"darkregion\": false, \"nearnova\": false";
    // Each text is valid up to the one rule it breaks, so its error names that rule. The density
    // case fails on "thick", and the next case, with a valid density, fails on the missing
    // coreregion. The limits are off by one: 1025 characters against at most 1024, 65537
    // characters against 64 KB (65536), and seed 18446744073709551616 against a top of 2^64−1. Hex
    // 0911 has column 9 of 8, and "12" is too short for a hex code.
    const std::vector<BadFile> files = {
        {"", "the file is empty"},
        {"not json", "it is not JSON: not an Orrinth map file"},
        {"[1, 2]", "it is JSON, but not an Orrinth map file"},
        {"{\"orrinthmap\": 2}",
         "a map file of a later Orrinth (format 2); this one reads format 1"},
        {"{\"orrinthmap\": 0}", "the field orrinthmap should be a format number from 1"},
        {subsector(", \"title\": \"x\""),
         "the file holds a field title, which no map file of format 1 has"},
        {"{\"orrinthmap\": 1, \"map\": \"galaxy\"}", "the field map should be subsector or sector"},
        {"{\"orrinthmap\": 1, \"map\": \"sector\", \"seed\": -1}",
         "the field seed should be a whole number from 0 to 18446744073709551615"},
        {"{\"orrinthmap\": 1, \"map\": \"sector\", \"seed\": 1, \"density\": \"thick\"}",
         "the field density should be rift, sparse, scattered, standard or dense"},
        {"{\"orrinthmap\": 1, \"map\": \"sector\", \"seed\": 1, \"density\": \"dense\"}",
         "the file has no field coreregion"},
        {subsector(", \"sectorname\": \"Reach\""),
         "a subsector map has no sector name: name its subsector A"},
        {subsector(", \"subsectornames\": {\"B\": \"Vess\"}"),
         "subsectornames holds B, not a subsector letter of a subsector (only A)"},
        {sectorstart + ", \"subsectornames\": {\"Q\": \"Vess\"}}",
         "subsectornames holds Q, not a subsector letter of a sector (A to P)"},
        {sectorstart + ", \"sectorname\": \"\"}", "the sector's name is empty"},
        {sectorstart + ", \"subsectornames\": {\"C\": \"Two\\nlines\"}}",
         "subsector C's name holds a line break"},
        {sectorstart + ", \"sectorname\": \"" + std::string(1025, 'x') + "\"}",
         "the sector's name is 1025 characters long; a star name has at most 1024"},
        {subsector(", \"hexes\": [{\"hex\": \"0911\", \"empty\": true}]"),
         "hex 0911 lies outside a subsector (8 columns, 10 rows)"},
        {subsector(", \"hexes\": [{\"hex\": \"12\", \"empty\": true}]"),
         "each entry should start with its hex, as \"hex\": \"0101\""},
        {subsector(", \"hexes\": [{\"hex\": \"0206\", \"name\": \"A\"}, {\"hex\": \"0206\", "
                   "\"empty\": true}]"),
         "hexes holds hex 0206 twice"},
        {subsector(", \"hexes\": [{\"hex\": \"0101\", \"empty\": true}]"),
         "hexes, hex 0101: it is emptied, but holds no system on map seed 177 at sparse density"},
        {subsector(", \"hexes\": [{\"hex\": \"0206\", \"empty\": false}]"),
         "hexes, hex 0206: an emptied hex holds \"empty\": true and nothing else"},
        {subsector(", \"hexes\": [{\"hex\": \"0101\", \"name\": \"Lost\"}]"),
         "hexes, hex 0101: it is renamed, but holds no system on map seed 177 at sparse density; "
         "a placed system needs its seed"},
        {subsector(", \"hexes\": [{\"hex\": \"0101\", \"seed\": 5}]"),
         "hexes, hex 0101: a renamed or placed system needs its name"},
        {subsector(", \"hexes\": [{\"hex\": \"0101\", \"seed\": 18446744073709551616, "
                   "\"name\": \"Big\"}]"),
         "hexes, hex 0101: the seed should be a whole number from 0 to 18446744073709551615"},
        {subsector(", \"hexes\": [{\"hex\": \"0210\", \"name\": \"\"}]"),
         "hexes, hex 0210: the star's name is empty"},
        {subsector(", \"hexes\": [{\"hex\": \"0210\", \"name\": \"Bell\\u0007\"}]"),
         "hexes, hex 0210: the star's name holds a control character"},
        {subsector(", \"hexes\": [{\"hex\": \"0210\", \"name\": \"X\", \"zone\": \"red\"}]"),
         "hexes, hex 0210: the entry holds a field zone, which no map file of format 1 has"},
        {subsector(", \"marks\": [{\"hex\": \"0103\", \"zone\": \"green\"}]"),
         "marks, hex 0103: the zone should be none, amber or red"},
        {subsector(", \"marks\": [{\"hex\": \"0103\", \"visited\": 1}]"),
         "marks, hex 0103: visited should be true or false"},
        {subsector(", \"marks\": [{\"hex\": \"0103\", \"note\": \"" + std::string(65537, 'n') +
                   "\"}]"),
         "a text of the file is longer than 64 KB, more than a note holds"},
        {subsector(", \"hexes\": {}"), "the field hexes should be a list"},
        {subsector(", \"marks\": [[1]]"), "it holds far more than an Orrinth map file"},
        {subsector(", \"hexes\": [\"0206\"]"), "each entry should be an object with its hex"},
    };
    // The trace is cut to 160 characters so that the 65537-character note does not flood the log.
    // Each bad text must give no map and exactly its one-line error.
    for (const BadFile& f : files) {
        SCOPED_TRACE(f.text.substr(0, 160));
        const KeptMapRead read = readkeptmap(f.text);
        EXPECT_FALSE(read.map);
        EXPECT_EQ(read.error, f.error);
    }
}

// A saved system or a map's JSON Lines are no map file; a system says so.
TEST(KeptMap, ASavedSystemIsNamedForWhatItIs) {
    // Reads in binary mode so the fixture's bytes reach the reader unchanged.
    std::ifstream in(std::filesystem::path(ORRINTH_FIXTURES_DIR) / "saved-format1.json",
                     std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(readkeptmap(bytes.str()).error, "it is an Orrinth system, not a map");
    RegionMap map = regionmap(kSubsector);
    // A map's JSON Lines are several JSON values, one to a line, so as a whole they do not parse
    // as one JSON text.
    EXPECT_EQ(readkeptmap(mapbytes(map, mapjsonlines)).error,
              "it is not JSON: not an Orrinth map file");
}

// The JSON Lines carry the names and marks in their header, and open as a
// map without hex edits; a map without them keeps its header's bytes.
TEST(KeptMap, TheJsonLinesHeaderCarriesNamesAndMarks) {
    RegionMap map = regionmap(kSubsector);
    const std::string plain = mapbytes(map, mapjsonlines);
    // Sparse density writes its chance as the double nearest 1/6. Here 12 of the subsector's 8×10
    // hexes hold systems.
    EXPECT_TRUE(plain.starts_with(
        "{\"mapformat\":1,\"map\":\"subsector\",\"columns\":8,\"rows\":10,\"seed\":177,"
        "\"density\":\"sparse\",\"chance\":0.16666666666666666,\"coreregion\":false,"
        "\"darkregion\":false,\"nearnova\":false,\"systems\":12}\n"));
    // The name's quotes must come out escaped. The note lies on hex 0101, which holds no system,
    // and the zone and visit lie on 0206.
    map.names.subsector('A') = "Tarn \"Deep\"";
    editmarks(map, {1, 1}).note = "Empty, but watched.";
    editmarks(map, {2, 6}).zone = TravelZone::amber;
    editmarks(map, {2, 6}).visited = true;
    const std::string bytes = mapbytes(map, mapjsonlines);
    // The names and then the marks follow the systems count in the header line, with the marks in
    // hex order.
    EXPECT_NE(bytes.find(",\"systems\":12,\"subsectornames\":{\"A\":\"Tarn \\\"Deep\\\"\"},"
                         "\"marks\":[{\"hex\":\"0101\",\"note\":\"Empty, but watched.\"},"
                         "{\"hex\":\"0206\",\"zone\":\"amber\",\"visited\":true}]}\n"),
              std::string::npos)
        << bytes.substr(0, 400);
    // readanymap also accepts JSON Lines, taking the request, names and marks from the header.
    const KeptMapRead read = readanymap(bytes);
    ASSERT_EQ(read.error, "");
    expectsame(*read.map, map);
    RegionMap again = *read.map;
    EXPECT_EQ(mapbytes(again, mapjsonlines), bytes);

    const std::string header = bytes.substr(0, bytes.find('\n'));
    // The seven characters of "amber", quotes included, are replaced by "green". The header is
    // rebuilt and the hex lines are kept as they were.
    const std::string badzone = header.substr(0, header.find("\"amber\"")) + "\"green\"" +
                                header.substr(header.find("\"amber\"") + 7) +
                                bytes.substr(bytes.find('\n'));
    // An error in the header carries the prefix "the header: " and then the same words as for a
    // kept map file.
    EXPECT_EQ(readanymap(badzone).error,
              "the header: marks, hex 0206: the zone should be none, amber or red");
}

}  // namespace
}  // namespace orrinth
