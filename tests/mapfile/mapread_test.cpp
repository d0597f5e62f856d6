// A map's JSON Lines read back: the same map, the same systems, the same
// bytes written again; and every way a text can fail to be a map, in one line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "diagram/svgwriter.h"
#include "mapfile/mapread.h"
#include "mapfile/mapwriters.h"
#include "region/mapscene.h"

namespace orrinth {
namespace {

// Reads in binary mode so the byte-for-byte comparisons see exactly the fixture's bytes.
std::string fixture() {
    std::ifstream in(std::filesystem::path(ORRINTH_FIXTURES_DIR) / "map-subsector-seed177.jsonl",
                     std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The JSON Lines of a map read back, from its read systems alone.
std::string writtenagain(MapRead& read) {
    // Writes the header, one hex line per read system by its index, and the footer. The bytes
    // therefore come only from what readmap returned.
    const std::unique_ptr<MapWriter> writer = mapjsonlines(*read.map);
    std::string out;
    writer->header(out);
    for (std::size_t i = 0; i < read.systems.size(); ++i) writer->hex(i, read.systems[i], out);
    writer->footer(out);
    return out;
}

std::string made(const MapRequest& request, NewMapWriter format) {
    RegionMap map = regionmap(request);
    return mapbytes(map, format);
}

TEST(MapRead, WrittenAgainByteForByte) {
    // Covers both sizes, several densities and sets of flags, and the largest 64-bit seed.
    const MapRequest maps[] = {
        {MapSize::subsector, 177, Density::sparse, {}},
        {MapSize::subsector, 42, Density::dense, {true, false, true}},
        {MapSize::sector, 42, Density::rift, {false, true, false}},
        {MapSize::sector, 18446744073709551615u, Density::rift, {}},
    };
    for (const MapRequest& request : maps) {
        // mapcommand gives a text of the request. It serves as the trace and as the check that the
        // read request equals the original.
        const std::string command =
            mapcommand(request.size, request.seed, request.density, request.flags);
        SCOPED_TRACE(command);
        const std::string bytes = made(request, mapjsonlines);
        MapRead read = readmap(bytes);
        ASSERT_EQ(read.error, "");
        const MapRequest& back = read.map->request;
        EXPECT_EQ(mapcommand(back.size, back.seed, back.density, back.flags), command);
        EXPECT_EQ(writtenagain(read), bytes);
        // The summaries come from the systems read: the same picture as the map's own.
        EXPECT_EQ(writesvg(mapscene(*read.map)), made(request, mappicture));
    }
}

TEST(MapRead, TheFixtureReadsBack) {
    const std::string bytes = fixture();
    MapRead read = readmap(bytes);
    ASSERT_EQ(read.error, "");
    // Twelve hexes, as the header's systems count says.
    EXPECT_EQ(read.map->hexes.size(), 12u);
    EXPECT_EQ(writtenagain(read), bytes);
}

using Lines = std::vector<std::string>;

// getline drops each '\n' and yields no empty last line after a final newline, so
// joined(split(text)) returns a text that ends in a newline unchanged.
Lines split(const std::string& text) {
    Lines lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string joined(const Lines& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + '\n';
    return out;
}

// `line` of `lines` with its first `from` made `to`.
Lines replaced(Lines lines, std::size_t line, const std::string& from, const std::string& to) {
    // Only the first occurrence is replaced. When from is absent the lines come back unchanged,
    // and the case would then read as a good file.
    const std::size_t at = lines[line].find(from);
    if (at != std::string::npos) lines[line].replace(at, from.size(), to);
    return lines;
}

TEST(MapRead, BadInputsSayWhyInOneLine) {
    // The fixture: subsector, seed 177, sparse; hexes 0206, 0210, 0301, ... 0804.
    const Lines good = split(fixture());
    // A header line and 12 hex lines.
    ASSERT_EQ(good.size(), 13u);
    Lines cut = good;
    // Halving the first hex line leaves its JSON unclosed.
    cut[1].resize(cut[1].size() / 2);
    Lines dropped = good;
    // Removing index 2, the line of hex 0210, makes hex 0301 follow hex 0206.
    dropped.erase(dropped.begin() + 2);
    Lines twice = good;
    // Hex 0206's line now appears twice in a row.
    twice[2] = twice[1];
    Lines extra = good;
    // Repeating the last line gives 13 hex lines for 12 systems.
    extra.push_back(good.back());
    // Dropping the last line, hex 0804, leaves 11 systems.
    const Lines shorter(good.begin(), good.end() - 1);
    // Keeps the opening brace and drops the next 13 characters, "hex":"0206", so what remains is a
    // system on its own.
    const Lines system{good[1].substr(0, 1) + good[1].substr(14)};

    const struct {
        const char* name;
        std::string text;
        std::string error;
    } cases[] = {
        {"empty", "\n \n", "the file is empty"},
        {"not json", "map 177\n", "its first line is not JSON: not an Orrinth map"},
        {"other json", "{\"seed\":177}\n", "it is JSON, but not an Orrinth map"},
        {"a system", joined(system), "it is an Orrinth system, not a map"},
        {"nested header", joined(replaced(good, 0, "\"subsector\"", "{\"a\":[1]}")),
         "its first line holds far more than an Orrinth map's header"},
        {"newer format", joined(replaced(good, 0, "\"mapformat\":1", "\"mapformat\":2")),
         "it was written by a newer Orrinth (map format 2); this version reads map format 1"},
        {"format zero", joined(replaced(good, 0, "\"mapformat\":1", "\"mapformat\":0")),
         "the field mapformat should be a version number from 1"},
        {"unknown field", joined(replaced(good, 0, "\"systems\"", "\"moons\":1,\"systems\"")),
         "the header holds a field moons, which no map format 1 has"},
        {"missing field", joined(replaced(good, 0, "\"nearnova\":false,", "")),
         "the header has no field nearnova"},
        {"unknown size", joined(replaced(good, 0, "\"subsector\"", "\"quadrant\"")),
         "the field map should be subsector or sector"},
        {"seed past 64 bits",
         joined(replaced(good, 0, "\"seed\":177", "\"seed\":18446744073709551616")),
         "the field seed should be a whole number from 0 to 18446744073709551615"},
        {"number past a double", joined(replaced(good, 0, "\"seed\":177", "\"seed\":1e400")),
         "its first line holds a number too large to read"},
        {"unknown density", joined(replaced(good, 0, "\"sparse\"", "\"thick\"")),
         "the field density should be rift, sparse, scattered, standard or dense"},
        {"flag no boolean", joined(replaced(good, 0, "\"darkregion\":false", "\"darkregion\":0")),
         "the field darkregion should be true or false"},
        {"wrong shape", joined(replaced(good, 0, "\"columns\":8", "\"columns\":9")),
         "the header's columns and rows are not a subsector's (8 by 10)"},
        {"wrong chance",
         joined(replaced(good, 0, "\"chance\":0.16666666666666666", "\"chance\":0.5")),
         "the field chance is not sparse density's (1 hex in 6)"},
        {"wrong count", joined(replaced(good, 0, "\"systems\":12", "\"systems\":13")),
         "the header counts 13 systems, but map seed 177 at sparse density has 12"},
        {"another seed's count", joined(replaced(good, 0, "\"seed\":177", "\"seed\":178")),
         "the header counts 12 systems, but map seed 178 at sparse density has 15"},
        {"extra hex", joined(extra),
         "it holds 13 hex lines for the 12 systems of map seed 177 at sparse density"},
        {"cut short", joined(shorter),
         "it ends after 11 of the map's 12 systems: hex 0804 is missing; the file is cut short"},
        {"hex missing", joined(dropped),
         "line 3 (hex 0301): hex 0301 comes where hex 0210 should: hex 0210 is missing"},
        {"hex twice", joined(twice),
         "line 3 (hex 0206): hex 0206 comes again, or out of the order of the hex numbers"},
        {"empty hex", joined(replaced(good, 1, "\"0206\"", "\"0101\"")),
         "line 2 (hex 0101): hex 0101 holds no system on map seed 177 at sparse density"},
        {"off the map", joined(replaced(good, 1, "\"0206\"", "\"0911\"")),
         "line 2: hex 0911 lies outside a subsector (8 columns, 10 rows)"},
        {"short line", joined(replaced(good, 1, good[1], "{}")),
         "line 2: it does not start with its hex, as {\"hex\":\"0101\","},
        {"no hex", joined(replaced(good, 1, "\"hex\":\"0206\",", "")),
         "line 2: it does not start with its hex, as {\"hex\":\"0101\","},
        {"another seed",
         joined(replaced(good, 1, "\"seed\":3930596788586813", "\"seed\":3930596788586814")),
         "line 2 (hex 0206): its system's seed is not the hex's, 3930596788586813 on map seed "
         "177"},
        {"another name",
         joined(replaced(good, 1, "\"starname\":\"Madupekesx\"", "\"starname\":\"Madupekesy\"")),
         "line 2 (hex 0206): its star's name is not the hex's, Madupekesx on map seed 177"},
        {"another box", joined(replaced(good, 1, "\"nearnova\":false", "\"nearnova\":true")),
         "line 2 (hex 0206): its system's boxes are not the header's"},
        {"system cut", joined(cut),
         "line 2 (hex 0206): it ends in the middle of its JSON: the file is cut short"},
    };
    // Each text must give no map and exactly its error.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MapRead read = readmap(c.text);
        EXPECT_EQ(read.error, c.error);
        EXPECT_FALSE(read.map);
    }
}

}  // namespace
}  // namespace orrinth
