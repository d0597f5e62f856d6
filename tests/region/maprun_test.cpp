// orrinth-gen --map: every hex's system is the one its seed and name make
// alone, whatever the density or the size of the map around it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "maptestutil.h"
#include "region/hexgrid.h"

namespace orrinth {
namespace {

using test::lines;
using test::mapof;

// The hex lines of a map's JSON by hex, each without its "hex" member.
std::map<std::string, std::string> hexlines(const std::string& jsonl) {
    // Keys are the four-character hex codes, so the std::map orders the hexes by sorting those
    // codes as strings.
    std::map<std::string, std::string> out;
    const std::vector<std::string> all = lines(jsonl);
    // Starts at 1 because the first line of the map's JSON is the header, not a hex.
    for (std::size_t i = 1; i < all.size(); ++i) {
        const std::string& line = all[i];
        // rfind with position 0 can only match at the start, so this checks that each line opens
        // with the "hex" member.
        EXPECT_EQ(line.rfind("{\"hex\":\"", 0), 0u) << line.substr(0, 40);
        // The key is the four characters after the 8-character prefix. The value skips the prefix,
        // the code, and the code's closing quote and comma, then puts the brace back:
        // {"hex":"0101","seed":5} gives key 0101 and value {"seed":5}.
        out[line.substr(8, 4)] = "{" + line.substr(8 + 4 + 2);
    }
    return out;
}

TEST(MapRun, EveryHexIsOrrinthGenOfItsSeedAndName) {
    struct Case {
        std::vector<std::string> map;
        std::vector<std::string> flags;
    };
    // The cases differ in map size, density and flags, and the last one uses the largest 64-bit
    // seed.
    const Case cases[] = {
        {{"--map", "subsector", "--seed", "42"}, {}},
        {{"--map", "sector", "--seed", "7", "--density", "sparse"}, {"--core", "--dark"}},
        {{"--map", "subsector", "--seed", "18446744073709551615", "--density", "dense"},
         {"--nova"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.map;
        // The region flags go on both the map run and each single-system run below, so both runs
        // see the same conditions.
        args.insert(args.end(), c.flags.begin(), c.flags.end());
        args.insert(args.end(), {"--format", "json"});
        const std::map<std::string, std::string> hexes = hexlines(mapof(args));
        ASSERT_FALSE(hexes.empty());
        // The first, a middle and the last hex of the map.
        for (const auto* it :
             {&*hexes.begin(), &*std::next(hexes.begin(), hexes.size() / 2), &*hexes.rbegin()}) {
            const nlohmann::json system = nlohmann::json::parse(it->second);
            // A single-system run rebuilt from the hex's own seed and star name, with no size or
            // density. Its JSON must be exactly the hex's line without the "hex" member, plus the
            // line end.
            std::vector<std::string> alone = {
                "--seed",   std::to_string(system["seed"].get<std::uint64_t>()),
                "--name",   system["starname"],
                "--format", "json"};
            alone.insert(alone.end(), c.flags.begin(), c.flags.end());
            EXPECT_EQ(it->second + "\n", mapof(alone)) << it->first;
        }
    }
}

TEST(MapRun, DensityAndSizeKeepEverySystem) {
    const auto sparse = hexlines(
        mapof({"--map", "subsector", "--seed", "5", "--density", "sparse", "--format", "json"}));
    const auto standard =
        hexlines(mapof({"--map", "subsector", "--seed", "5", "--format", "json"}));
    const auto sector = hexlines(mapof({"--map", "sector", "--seed", "5", "--format", "json"}));
    // The strict inequality makes sure sparse leaves some hexes empty, so the checks below compare
    // a real subset.
    ASSERT_LT(sparse.size(), standard.size());
    // Every sparse hex is in the standard map with the same line: density decides only which hexes
    // are occupied, not what they hold.
    for (const auto& [hex, line] : sparse) {
        ASSERT_TRUE(standard.contains(hex)) << hex;
        EXPECT_EQ(standard.at(hex), line) << hex;
    }
    // Keeps the sector's hexes in columns 1 to 8 and rows 1 to 10; the code's first two digits are
    // the column and its last two the row. These must equal the whole standard subsector, so no
    // hex is gained or lost in either direction.
    std::map<std::string, std::string> a;
    for (const auto& [hex, line] : sector)
        if (std::stoi(hex.substr(0, 2)) <= 8 && std::stoi(hex.substr(2)) <= 10) a[hex] = line;
    EXPECT_EQ(a, standard);
}

TEST(MapRun, TheHeaderLineAndTheListingAgree) {
    const std::string json = mapof(
        {"--map", "sector", "--seed", "9", "--density", "scattered", "--dark", "--format", "json"});
    const nlohmann::json header = nlohmann::json::parse(lines(json).front());
    // Compared as parsed JSON, so key order and spacing do not matter. "systems" must count every
    // line after the header.
    EXPECT_EQ(header, nlohmann::json::parse(
                          R"({"mapformat":1,"map":"sector","columns":32,"rows":40,"seed":9,
                              "density":"scattered","chance":0.3333333333333333,"coreregion":false,
                              "darkregion":true,"nearnova":false,"systems":)" +
                          std::to_string(lines(json).size() - 1) + "}"));
    const auto hexes = hexlines(json);
    // The same run without --format gives the listing, with one line per hex and no header, as the
    // size check below requires.
    const std::vector<std::string> listing =
        lines(mapof({"--map", "sector", "--seed", "9", "--density", "scattered", "--dark"}));
    ASSERT_EQ(listing.size(), hexes.size());
    // Walks the JSON hexes in code order beside the listing, so the listing must come in that same
    // order.
    auto hex = hexes.begin();
    for (const std::string& line : listing) {
        const nlohmann::json system = nlohmann::json::parse(hex->second);
        const std::string name = system["starname"];
        const Hex at{std::stoi(hex->first.substr(0, 2)), std::stoi(hex->first.substr(2))};
        // A listing line opens with the four-digit code, a space and the subsector letter, six
        // characters in all; the name begins at the ninth character.
        EXPECT_EQ(line.substr(0, 6), hex->first + " " + subsectorof(at));
        EXPECT_EQ(line.substr(8, name.size()), name);
        ++hex;
    }
}

// For each format, one job and three jobs must give identical output bytes.
TEST(MapRun, TheSameBytesForEveryJobs) {
    for (const char* format : {"json", "svg", "text"}) {
        const std::vector<std::string> args = {"--map", "sector",   "--seed",
                                               "3",     "--format", format};
        std::vector<std::string> one = args, three = args;
        one.insert(one.end(), {"--jobs", "1"});
        three.insert(three.end(), {"--jobs", "3"});
        EXPECT_EQ(mapof(one), mapof(three)) << format;
    }
}

TEST(MapRun, ADrawnSeedIsReportedAndRepeats) {
    GenEnvironment env;
    // The entropy source always returns the largest 64-bit value, yet the drawn seed must be under
    // 2^53, so the seed is not that raw value.
    env.entropy = [] { return ~std::uint64_t{0}; };
    const GenRun run = gen({"--map", "subsector", "--format", "json"}, env);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::uint64_t seed = nlohmann::json::parse(lines(run.out).front())["seed"];
    EXPECT_LT(seed, std::uint64_t{1} << 53);
    // The drawn seed is the whole of standard error, as one line, and running again with it
    // reproduces the output exactly.
    EXPECT_EQ(run.err, "seed: " + std::to_string(seed) + "\n");
    EXPECT_EQ(run.out,
              mapof({"--map", "subsector", "--seed", std::to_string(seed), "--format", "json"}));
}

TEST(MapRun, BadInputIsOneLineAndStatusTwo) {
    // Cases: unknown size and density names, --map without its value, a density without a map,
    // --count, --name or --continue beside --map, an unknown format, a print layout, and a
    // repeated --map.
    const std::vector<std::vector<std::string>> cases = {
        {"--map", "galaxy"},
        {"--map"},
        {"--density", "dense"},
        {"--map", "sector", "--density", "crowded"},
        {"--map", "sector", "--count", "2"},
        {"--map", "sector", "--name", "Kalora"},
        {"--map", "sector", "--continue", "1"},
        {"--map", "sector", "--format", "rtf"},
        {"--map", "sector", "--format", "svg", "--layout", "print"},
        {"--map", "sector", "--map", "subsector"},
    };
    for (const auto& args : cases) {
        const GenRun run = gen(args);
        EXPECT_EQ(run.status, 2) << args[0] << " " << args[1];
        EXPECT_TRUE(run.out.empty());
        // Exactly one newline on standard error, so the message is a single line.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

// A picture of a map is one file, never a folder; a file that cannot be
// written ends the run with status 1 and leaves nothing.
TEST(MapRun, OneFileOrNothing) {
    namespace fs = std::filesystem;
    // The process id keeps the folder apart from other runs of the test at the same time.
    const fs::path dir = fs::temp_directory_path() / ("orrinth-map-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path file = dir / "map.svg";
    GenRun run =
        gen({"--map", "subsector", "--seed", "1", "--format", "svg", "--output", file.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    // The written file has the length of the same picture printed to standard output.
    EXPECT_EQ(fs::file_size(file),
              mapof({"--map", "subsector", "--seed", "1", "--format", "svg"}).size());
    run =
        gen({"--map", "subsector", "--seed", "1", "--output", (dir / "none" / "map.txt").string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    // Only map.svg remains: the failed run created neither the missing folder nor a partial file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace orrinth
