// A batch lends one system's storage to the next: planet slots past the
// count, gas and moon entries, passes of systems with more stars. None of it
// may show through in what the next system writes.
#include <gtest/gtest.h>

#include <string>

#include "cli/generatesystem.h"
#include "cli/systemwriter.h"

namespace orrinth {
namespace {

std::string written(OutputFormat format, const GeneratedSystem& system) {
    std::string out;
    appendsystem(format, system, 0, out);
    return out;
}

TEST(Scratch, ASystemAfterOthersIsTheSystemOnItsOwn) {
    SystemScratch text;
    SystemScratch json;
    // Flags change the planet counts, so the lists grow and shrink between systems.
    for (std::uint64_t seed = 0; seed < 300; ++seed) {
        SCOPED_TRACE(seed);
        SystemRequest request;
        request.seed = seed;
        request.flags = {seed % 3 == 0, seed % 5 == 0, seed % 7 == 0};
        request.withcombined = false;
        const std::string alone = written(OutputFormat::text, generatesystem(request));
        ASSERT_EQ(written(OutputFormat::text, generatesystem(request, text)), alone);

        request.withjson = true;
        const std::string alonejson = written(OutputFormat::json, generatesystem(request));
        ASSERT_EQ(written(OutputFormat::json, generatesystem(request, json)), alonejson);
    }
}

// Blanking a real body gives a fresh one in every field a reader sees; a field
// added to the records later and forgotten in blank() shows up here.
TEST(Scratch, BlankedBodiesAreFresh) {
    SystemScratch scratch;
    int planets = 0;
    int moons = 0;
    for (std::uint64_t seed = 0; seed < 40; ++seed) {
        SystemRequest request;
        request.seed = seed;
        generatesystem(request, scratch);
        for (const StarPass& pass : scratch.session.passes) {
            for (int i = 1; i <= lastslot(pass.numorbits, pass.planetlist); ++i) {
                Planet p = pass.planetlist[static_cast<std::size_t>(i)];
                if (!p.present) continue;
                ++planets;
                for (int j = 1; j <= lastslot(p.nummoons, p.moons); ++j) {
                    moon m = p.moons[static_cast<std::size_t>(j)];
                    if (!m.present) continue;
                    ++moons;
                    blank(m);
                    m.gases.clear();  // kept on purpose, unread with numgases 0
                    EXPECT_EQ(m, moon{});
                }
                blank(p);
                p.gases.clear();
                p.moons.clear();
                EXPECT_EQ(p, Planet{});
            }
        }
    }
    EXPECT_GT(planets, 50);
    EXPECT_GT(moons, 100);
}

}  // namespace
}  // namespace orrinth
