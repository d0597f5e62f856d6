// A subsector kept whole under tests/fixtures/: its listing, its JSON, its
// picture and the map site's T5 data and metadata. After an intended change,
// regenerate with
//   cmake --build <build dir> --target regenerate-fixtures
// and look at the picture before committing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "maptestutil.h"

namespace orrinth {
namespace {

namespace fs = std::filesystem;

// Where two outputs part, by line: a whole map is too long to print.
std::string firstdifference(const std::string& made, const std::string& kept) {
    const std::vector<std::string> a = test::lines(made), b = test::lines(kept);
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string x = i < a.size() ? a[i] : "(none)", y = i < b.size() ? b[i] : "(none)";
        if (x != y) return "line " + std::to_string(i + 1) + ": made " + x + "\n kept " + y;
    }
    return "line ends differ";
}

TEST(MapGolden, ASubsectorMatchesItsFixtures) {
    struct FormatFile {
        const char* format;
        const char* extension;
    };
    const std::vector<std::string> map = {"--map", "subsector", "--seed",
                                          "177",   "--density", "sparse"};
    const FormatFile formats[] = {
        {"text", "txt"}, {"json", "jsonl"}, {"svg", "svg"}, {"t5", "t5"}, {"t5-metadata", "xml"}};
    const bool regenerate = std::getenv("ORRINTH_REGENERATE") != nullptr;
    for (const FormatFile& f : formats) {
        std::vector<std::string> args = map;
        args.insert(args.end(), {"--format", f.format});
        const std::string out = test::mapof(args);
        const fs::path file =
            fs::path(ORRINTH_FIXTURES_DIR) / (std::string("map-subsector-seed177.") + f.extension);
        if (regenerate) {
            std::ofstream(file, std::ios::binary) << out;
            continue;
        }
        std::ifstream in(file, std::ios::binary);
        ASSERT_TRUE(in) << file << " is missing: regenerate the fixtures";
        std::ostringstream kept;
        kept << in.rdbuf();
        EXPECT_TRUE(out == kept.str()) << file << "\n" << firstdifference(out, kept.str());
    }
    if (regenerate) GTEST_SKIP() << "map fixtures written to " << ORRINTH_FIXTURES_DIR;
}

}  // namespace
}  // namespace orrinth
