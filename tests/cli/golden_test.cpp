// Whole outputs of a few seeded runs, kept under tests/fixtures/. After an
// intended change to any generation step or writer, regenerate them with
//   cmake --build <build dir> --target regenerate-fixtures
// (or run this test with ORRINTH_REGENERATE=1) and review the diff.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "clitestutil.h"

namespace orrinth {
namespace {

namespace fs = std::filesystem;

struct GoldenCase {
    const char* stem;
    std::vector<std::string> args;
};

struct FormatFile {
    const char* format;
    const char* extension;
};

std::string readall(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Golden, SeededRunsMatchTheirFixtures) {
    // fixture stem, arguments
    const GoldenCase cases[] = {
        {"seed1", {"--seed", "1"}},
        {"seed2-core-nova", {"--seed", "2", "--core", "--nova"}},
        {"seed3-dark-kalora", {"--seed", "3", "--dark", "--name", "Kalora"}},
        {"seed20-count3", {"--seed", "20", "--count", "3"}},
    };
    // format, file extension
    const FormatFile formats[] = {{"text", "txt"}, {"rtf", "rtf"}, {"json", "jsonl"}};
    const fs::path dir = ORRINTH_FIXTURES_DIR;
    const bool regenerate = std::getenv("ORRINTH_REGENERATE") != nullptr;

    for (const GoldenCase& c : cases) {
        for (const FormatFile& f : formats) {
            std::vector<std::string> args = c.args;
            args.insert(args.end(), {"--format", f.format});
            const GenRun run = gen(args);
            ASSERT_EQ(run.status, 0) << run.err;
            const fs::path file = dir / (std::string(c.stem) + "." + f.extension);
            if (regenerate) {
                std::ofstream(file, std::ios::binary) << run.out;
                continue;
            }
            ASSERT_TRUE(fs::exists(file)) << file << " is missing: regenerate the fixtures";
            EXPECT_EQ(run.out, readall(file)) << file;
        }
    }
    if (regenerate) GTEST_SKIP() << "fixtures written to " << dir;
}

}  // namespace
}  // namespace orrinth
