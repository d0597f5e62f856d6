// The map site's sector files as orrinth-gen writes them: T5 rows of the
// documented shape for every occupied hex, and well-formed XML metadata.
#include "region/t5sector.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "flow/generation.h"
#include "mapfile/t5writers.h"
#include "maptestutil.h"

namespace orrinth {
namespace {

// Splits at tabs and keeps empty fields: n tabs give n + 1 fields, "a\t\tb" gives a, an empty
// field and b, and an empty line gives one empty field.
std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out(1);
    for (const char c : line) {
        if (c == '\t') {
            out.emplace_back();
        } else {
            out.back() += c;
        }
    }
    return out;
}

TEST(T5Sector, EveryRowOfASectorHasTheDocumentedShape) {
    const std::string made = test::mapof({"--map", "sector", "--seed", "7", "--format", "t5"});
    const std::vector<std::string> lines = test::lines(made);
    ASSERT_FALSE(lines.empty());
    // The header names the 15 columns that every row must have.
    EXPECT_EQ(lines[0],
              "Hex\tName\tUWP\tBases\tRemarks\tZone\tPBG\tAllegiance\tStars\t{Ix}\t(Ex)\t[Cx]\t"
              "Nobility\tW\tSS");
    // Rows end in a bare line feed.
    EXPECT_EQ(made.find('\r'), std::string::npos);
    const std::vector<HexSite> hexes = occupiedhexes(7, MapSize::sector, Density::standard);
    // One row per occupied hex follows the header, in the order occupiedhexes gives them.
    ASSERT_EQ(lines.size(), hexes.size() + 1);

    // The format's patterns, with eHex digits as the documents give them.
    const std::string e = "[0-9A-HJ-NP-Z]";
    // Only the X and three eHex digits vary; the rest of the UWP is fixed.
    const std::regex uwp("X" + e + "{3}000-0");
    const std::regex remarks(
        "(As|De|Fl|Ga|He|Ic|Oc|Va|Wa|Ba|Po|Sa)( (De|Fl|Ga|He|Ic|Oc|Va|Wa|Ba|Po|Sa))*");
    const std::regex pbg("0" + e + e);
    const std::string star = "([OBAFGKM][0-9] (Ia|Ib|II|III|IV|V|VI)|D|BH)";
    const std::regex stars("(" + star + "( " + star + ")*)?");
    for (std::size_t i = 0; i < hexes.size(); ++i) {
        const std::vector<std::string> f = fields(lines[i + 1]);
        SCOPED_TRACE(lines[i + 1]);
        ASSERT_EQ(f.size(), 15u);
        EXPECT_EQ(f[0], hexcode(hexes[i].hex));
        EXPECT_EQ(f[1], hexes[i].name);
        EXPECT_TRUE(std::regex_match(f[2], uwp));
        EXPECT_EQ(f[3], "");
        EXPECT_TRUE(std::regex_match(f[4], remarks));
        // Every row's remarks include Ba.
        EXPECT_NE(f[4].find("Ba"), std::string::npos);
        EXPECT_EQ(f[5], "");  // no zones without the game master's
        EXPECT_TRUE(std::regex_match(f[6], pbg));
        EXPECT_EQ(f[7], "--");
        EXPECT_TRUE(std::regex_match(f[8], stars));
        // W is one or more digits, and SS is the hex's subsector letter.
        EXPECT_TRUE(std::regex_match(f[13], std::regex("[0-9]+")));
        EXPECT_EQ(f[14], std::string(1, subsectorof(hexes[i].hex)));
    }
}

TEST(T5Sector, ANameNeverBreaksARow) {
    const std::pair<const char*, const char*> names[] = {
        {"Kalora", "Kalora"},
        {"Ka\tlora", "Ka lora"},
        {"Ka\r\nlora", "Ka  lora"},
        {"Ka\xE2\x80\xA8lora", "Ka lora"},  // U+2028, a line separator
        {"Kal\xC3\xB6ra \xE6\x98\x9F", "Kal\xC3\xB6ra \xE6\x98\x9F"},
    };
    // Tabs and U+2028 become one space each, CR LF becomes two, and other non-ASCII bytes pass
    // unchanged.
    for (const auto& [name, field] : names) EXPECT_EQ(t5field(name), field) << name;

    HexSummary hex;
    hex.site = {{9, 21}, 1, "Tab\there\nand there"};
    std::string row;
    // The amber zone is written as A. Hex 0921 lies in the second column and third row of
    // subsectors and gets J. The name's tab and line feed each become one space.
    appendt5row(row, hex, T5World{"X000000-0", "Ba", "000", 0, ""}, TravelZone::amber);
    EXPECT_EQ(row, "0921\tTab here and there\tX000000-0\t\tBa\tA\t000\t--\t\t\t\t\t\t0\tJ\n");
}

// The game master's zones reach the Zone column and the remarks they earn.
TEST(T5Sector, ZonesComeFromTheGameMastersMarks) {
    // Seed 177 at sparse density must still leave three hexes to mark.
    RegionMap map = regionmap({MapSize::subsector, 177, Density::sparse, {}});
    ASSERT_GE(map.hexes.size(), 3u);
    editmarks(map, map.hexes[0].site.hex).zone = TravelZone::amber;
    editmarks(map, map.hexes[1].site.hex).zone = TravelZone::red;
    editmarks(map, map.hexes[2].site.hex).note = "a note alone";
    const std::unique_ptr<MapWriter> writer = mapt5(map);
    // For each hex, the expected Zone column and end of its remarks: amber adds Da, red adds Fo,
    // and a note alone adds neither.
    const std::pair<const char*, const char*> expected[] = {{"A", " Da"}, {"R", " Fo"}, {"", ""}};
    for (std::size_t i = 0; i < 3; ++i) {
        const HexSite& site = map.hexes[i].site;
        std::string row;
        // The first argument is the hex's index in the map.
        writer->hex(i, generate({site.seed, 0, site.name, {}, {}}), row);
        // The row's last character, its line end, is dropped before splitting.
        const std::vector<std::string> f = fields(row.substr(0, row.size() - 1));
        ASSERT_EQ(f.size(), 15u);
        EXPECT_EQ(f[5], expected[i].first) << row;
        EXPECT_EQ(f[4].ends_with(expected[i].second), true) << row;
        // Each marked hex carries only its own zone's remark.
        EXPECT_EQ(f[4].find(i == 0 ? "Fo" : "Da"), std::string::npos) << row;
    }
}

// xmllint, where it is installed, reads the file as any XML parser would.
void expectwellformed(const std::string& xml) {
    const std::string file = testing::TempDir() + "orrinth-t5-metadata.xml";
    std::ofstream(file, std::ios::binary) << xml;
    const int status = std::system(("xmllint --noout " + file + " 2>&1").c_str());
    // A failure counts only when xmllint runs at all; if even --version fails, the check is
    // skipped.
    if (status != 0 && std::system("xmllint --version > /dev/null 2>&1") != 0) return;
    EXPECT_EQ(status, 0) << xml;
}

TEST(T5Sector, MetadataNamesTheSectorAndItsNamedSubsectors) {
    RegionMap map = regionmap({MapSize::sector, 42, Density::standard, {}});
    // With no names set, the sector gets a default name from its seed and no Subsectors element.
    EXPECT_EQ(t5metadata(map),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Sector>\n"
              "  <Name>Sector of seed 42</Name>\n</Sector>\n");

    // In element text, <, > and & are escaped and quotes are left as they are. The tab becomes a
    // space, and subsectors are listed by letter, A before C, though C was set first.
    map.names.sector = "Marches <Spinward> & \"Rim\"";
    map.names.subsector('C') = "Regina";
    map.names.subsector('A') = "Cro\tnor";
    const std::string xml = t5metadata(map);
    EXPECT_EQ(xml,
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Sector>\n"
              "  <Name>Marches &lt;Spinward&gt; &amp; \"Rim\"</Name>\n"
              "  <Subsectors>\n"
              "    <Subsector Index=\"A\">Cro nor</Subsector>\n"
              "    <Subsector Index=\"C\">Regina</Subsector>\n"
              "  </Subsectors>\n</Sector>\n");
    expectwellformed(xml);

    // A subsector map has only subsector A, so the name given to C is left out.
    map.request.size = MapSize::subsector;  // its one subsector is A
    EXPECT_EQ(t5metadata(map).find("Index=\"C\""), std::string::npos);
    // A whole run's metadata, with no seed given, must parse as well.
    expectwellformed(test::mapof({"--map", "subsector", "--format", "t5-metadata"}));
}

TEST(T5Sector, ASingleSystemIsNoSector) {
    for (const char* format : {"t5", "t5-metadata"}) {
        // A single system has no sector, so both sector formats are bad input: status 2, no output
        // and one line on standard error.
        const GenRun run = gen({"--seed", "3", "--format", format});
        EXPECT_EQ(run.status, 2) << format;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

}  // namespace
}  // namespace orrinth
