#include <gtest/gtest.h>

#include <cstdint>

#include "describedfields.h"
#include "flow/generation.h"

namespace orrinth {
namespace {

// A record rebuilt from its described fields alone equals the original: a
// member left out of the description (and so out of the JSON, the reader and
// blank()) stays at its default in the copy. Slots past the counts and entry 0
// are copied too, so stale values count as well.
TEST(RecordFields, TheDescriptionHoldsEveryMember) {
    int planets = 0;
    int moons = 0;
    int gases = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        for (const StarPass& pass : generate({seed, 0, "Ardent", {}, {}}).passes) {
            for (const Planet& p : pass.planetlist) {
                EXPECT_EQ(DescribedValues::copied(p), p) << "seed " << seed;
                planets += p.present;
                moons += p.nummoons;
                gases += p.numgases;
            }
        }
    }
    // Enough bodies that every member holds something other than its default.
    EXPECT_GT(planets, 50);
    EXPECT_GT(moons, 100);
    EXPECT_GT(gases, 100);
}

// The same for stars: a star rebuilt from its described fields equals the
// star, its pass and its readout.
TEST(RecordFields, TheStarDescriptionHoldsEveryMember) {
    int stars = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        const Generation g = generate({seed, 0, "Ardent", {}, {}});
        for (std::size_t k = 1; k <= g.passes.size(); ++k) {
            const ConstStarFields star{g.sys.stars[k], g.passes[k - 1], g.planettexts[k]};
            EXPECT_EQ(DescribedValues::copied(star),
                      std::tuple(star.star, star.pass, star.planettext))
                << "seed " << seed << " star " << k;
            ++stars;
        }
    }
    EXPECT_GT(stars, 60);
}

// Blanking a real body gives a fresh one in every field a reader sees; a field
// added to the records later and forgotten in blank() shows up here.
TEST(RecordFields, BlankedBodiesAreFresh) {
    int planets = 0;
    int moons = 0;
    for (std::uint64_t seed = 0; seed < 40; ++seed) {
        for (const StarPass& pass : generate({seed, 0, std::nullopt, {}, {}}).passes) {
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
