#include <gtest/gtest.h>

#include <cstdint>

#include "describedfields.h"
#include "flow/session.h"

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
        Session s(Dice::seeded(seed));
        acceptname(s, "Ardent");
        newgeneration(s);
        generateplanets(s);
        for (const StarPass& pass : s.passes) {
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

}  // namespace
}  // namespace orrinth
