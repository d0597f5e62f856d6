// The SVG of a few seeded systems, kept under tests/fixtures/. After an intended
// change of the diagram, regenerate them with
//   cmake --build <build dir> --target regenerate-fixtures
// (or run this test with ORRINTH_REGENERATE=1), look at them and review the diff.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "diagramtestutil.h"
#include "flow/diagramof.h"

namespace orrinth {
namespace {

namespace fs = std::filesystem;

std::string readall(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(DiagramGolden, SeededSystemsMatchTheirPictures) {
    // fixture, seed, name, flags, layout
    const struct {
        const char* file;
        std::uint64_t seed;
        std::optional<std::string> name;
        RegionFlags flags;
        DiagramLayout layout;
    } cases[] = {
        {"diagram-seed7.svg", 7, std::nullopt, {}, DiagramLayout::screen},
        {"diagram-seed3-dark-kalora.svg", 3, "Kalora", {false, true, false}, DiagramLayout::screen},
        {"diagram-seed22.svg", 22, std::nullopt, {}, DiagramLayout::screen},
        {"diagram-seed651-print.svg", 651, std::nullopt, {}, DiagramLayout::print},
    };
    const fs::path dir = ORRINTH_FIXTURES_DIR;
    const bool regenerate = std::getenv("ORRINTH_REGENERATE") != nullptr;
    for (const auto& c : cases) {
        const std::string svg = systemsvg(test::generated(c.seed, c.name, c.flags), {}, c.layout);
        const fs::path file = dir / c.file;
        if (regenerate) {
            std::ofstream(file, std::ios::binary) << svg;
            continue;
        }
        ASSERT_TRUE(fs::exists(file)) << file << " is missing: regenerate the fixtures";
        EXPECT_EQ(svg, readall(file)) << file;
    }
    if (regenerate) GTEST_SKIP() << "pictures written to " << dir;
}

}  // namespace
}  // namespace orrinth
