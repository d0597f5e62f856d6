// The players' half of a map: no file --players writes tells a seed, a remake
// command, a game master's note or anything of an unvisited hex's planets and
// life, while each hex's place, name and primary star and each visited hex's
// whole system are there; and --players and --reach refuse what they cannot do.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "clitestutil.h"
#include "diagram/life.h"
#include "mapfile/keptmap.h"
#include "mapfile/mapwriters.h"

namespace orrinth {
namespace {

namespace fs = std::filesystem;

// Seed of the test map; its digits are also one of the secrets that must not appear.
constexpr std::uint64_t kMapSeed = 4242424242;

class PlayersMap : public testing::Test {
  protected:
    void SetUp() override {
        // TempDir plus the test name keeps each test's files apart.
        dir_ = fs::path(testing::TempDir()) /
               ("orrinth-players-" +
                std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Every third hex visited, a note on every fourth (visited or not), zones on some.
    RegionMap markedmap() const {
        RegionMap map = summarisedmap({MapSize::subsector, kMapSeed, Density::standard, {}});
        for (std::size_t i = 0; i < map.hexes.size(); ++i) {
            const Hex hex = map.hexes[i].site.hex;
            HexMarks& marks = editmarks(map, hex);
            marks.visited = i % 3 == 0;
            // Hexes with i % 4 of 0 or 1 get a note. Hex 0 is visited and noted, hex 1 noted but
            // not visited.
            if (i % 4 == 1 || i % 4 == 0) marks.note = "Secret plot " + hexcode(hex) + "\nline two";
            // Every fifth hex, from hex 2 on, gets a red zone.
            if (i % 5 == 2) marks.zone = TravelZone::red;
        }
        dropblankmarks(map);
        return map;
    }

    std::string mapfile(const RegionMap& map) const {
        const fs::path path = dir_ / "region.orrmap";
        // The kept map is written to disk so the runs can read it back with --from.
        std::ofstream(path, std::ios::binary) << keptmapbytes(map);
        return path.string();
    }

    // Every byte of every format the run writes, one entry a file.
    std::vector<std::pair<std::string, std::string>> files(const std::string& from,
                                                           bool players) const {
        std::vector<std::pair<std::string, std::string>> out;
        // The three formats that go to standard output; the Markdown notes follow, written into a
        // folder.
        for (const char* format : {"text", "json", "svg"}) {
            std::vector<std::string> args = {"--from", from, "--format", format};
            if (players) args.emplace_back("--players");
            const GenRun run = gen(args);
            EXPECT_EQ(run.status, 0) << run.err;
            std::string bytes = run.out;
            // The legend, at the picture's end, names every life any map can show: left out.
            if (std::string(format) == "svg") bytes.erase(bytes.find("Legend"));
            out.emplace_back(format, bytes);
        }
        // Separate folders, so the game master's notes and the players' notes never mix.
        const fs::path notes = dir_ / (players ? "players" : "gm");
        std::vector<std::string> args = {"--from",   from,       "--format",
                                         "markdown", "--output", notes.string()};
        if (players) args.emplace_back("--players");
        const GenRun run = gen(args);
        EXPECT_EQ(run.status, 0) << run.err;
        for (const auto& entry : fs::directory_iterator(notes)) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream read;
            read << in.rdbuf();
            std::string bytes = read.str();
            // The folder's map picture is trimmed the same way as the svg output.
            if (entry.path().filename() == "map.svg") bytes.erase(bytes.find("Legend"));
            out.emplace_back(entry.path().filename().string(), bytes);
        }
        return out;
    }

    fs::path dir_;
};

TEST_F(PlayersMap, NoFileTellsASeedACommandANoteOrAnUnvisitedWorld) {
    const RegionMap map = markedmap();
    const std::string from = mapfile(map);
    std::set<std::string> visitedlife;
    // Life levels seen on visited hexes may rightly appear, so they are not counted as secrets.
    for (const HexSummary& hex : map.hexes) {
        if (marksat(map, hex.site.hex) && marksat(map, hex.site.hex)->visited)
            visitedlife.insert(levelname(hex.life));
    }
    // The map seed, the program name that a remake command would hold, and the note text.
    std::vector<std::string> secrets = {std::to_string(kMapSeed), "orrinth-gen", "Secret plot"};
    std::vector<std::string> shown;
    std::size_t unvisitedworlds = 0;
    for (const HexSummary& hex : map.hexes) {
        // Every hex seed is a secret; every hex name must be shown.
        secrets.push_back(std::to_string(hex.site.seed));
        shown.push_back(hex.site.name);
        const HexMarks* marks = marksat(map, hex.site.hex);
        const bool visited = marks != nullptr && marks->visited;
        // A hex without a best world adds no world line.
        if (!hex.best) continue;
        if (visited) continue;
        ++unvisitedworlds;
        secrets.push_back(bestworldline(hex));
        // An unvisited hex's life is a secret only if no visited hex shows the same level.
        if (hex.life.level != LifeLevel::none && !visitedlife.contains(levelname(hex.life)))
            secrets.push_back(levelname(hex.life));
    }
    // Enough unvisited worlds for the absence checks to mean something.
    ASSERT_GT(unvisitedworlds, 5U);

    // The game master's files hold each secret: the search looks for the right words.
    std::string gm;
    // Each secret must appear in the game master's files; otherwise a missing string would pass
    // the players' check trivially.
    for (const auto& [name, bytes] : files(from, false)) gm += bytes;
    for (const std::string& secret : secrets)
        EXPECT_NE(gm.find(secret), std::string::npos) << secret;

    for (const auto& [name, bytes] : files(from, true)) {
        for (const std::string& secret : secrets)
            EXPECT_EQ(bytes.find(secret), std::string::npos) << name << " tells " << secret;
        // Star names are required only in text, svg and index.md; the other note files need not
        // list every hex.
        if (name == "text" || name == "svg" || name == "index.md") {
            for (const std::string& star : shown)
                EXPECT_NE(bytes.find(star), std::string::npos) << name << " lacks " << star;
        }
        if (name == "text") {
            for (const HexSummary& hex : map.hexes) {
                const HexMarks* marks = marksat(map, hex.site.hex);
                // In the players' text, each visited hex with a best world must show its world
                // line.
                if (marks != nullptr && marks->visited && hex.best) {
                    EXPECT_NE(bytes.find(bestworldline(hex)), std::string::npos);
                }
            }
        }
    }
}

TEST_F(PlayersMap, PlayersAndReachRefuseWhatTheyCannotDo) {
    struct Bad {
        std::vector<std::string> args;
        std::string says;
    };
    // Each option without a map to work on, with a format it refuses, or with a reach of 0, 7 or
    // "two".
    const Bad bad[] = {
        {{"--seed", "7", "--players"}, "--players"},
        {{"--count", "3", "--players", "--format", "json"}, "--players"},
        {{"--map", "subsector", "--players", "--format", "orrmap"}, "--players"},
        {{"--seed", "7", "--reach", "2"}, "--reach"},
        {{"--map", "subsector", "--reach", "2", "--format", "svg"}, "--reach"},
        {{"--map", "subsector", "--reach", "0"}, "--reach"},
        {{"--map", "subsector", "--reach", "7"}, "--reach"},
        {{"--map", "subsector", "--reach", "two"}, "--reach"},
    };
    for (const Bad& b : bad) {
        const GenRun run = gen(b.args);
        // Every refusal exits 2 with nothing on standard output and a single error line naming the
        // option.
        EXPECT_EQ(run.status, 2) << b.args.back();
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_NE(run.err.find(b.says), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace orrinth
