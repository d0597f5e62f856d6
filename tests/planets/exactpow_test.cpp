// The fast powers must return what std::pow returns for every input the
// generator can produce.
#include "planets/exactpow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "flow/generation.h"

namespace orrinth {
namespace {

TEST(ExactPow, CubeOfEveryOrbitalDistance) {
    // Slot 1 lies at the offset, slot n at spacing x 2^(n-2) + offset; spacing and
    // offset are d6 rolls and a star has at most 22 slots.
    for (int spacing = 1; spacing <= 6; ++spacing) {
        for (int offset = 1; offset <= 6; ++offset) {
            for (int n = 1; n <= 22; ++n) {
                const long double x =
                    n == 1 ? offset : std::ldexp(static_cast<long double>(spacing), n - 2) + offset;
                ASSERT_EQ(cube(x), std::pow(x, 3.0L)) << x;
            }
        }
    }
}

TEST(ExactPow, CubeRootOfEveryGeneratedBodyIsTabled) {
    int bodies = 0;
    const auto check = [&](long double mass, long double density) {
        const long double q = mass / density;
        ASSERT_TRUE(cuberoottabled(q)) << mass << " / " << density;
        ASSERT_EQ(cuberoot(q), std::pow(q, 1.0L / 3));
        ++bodies;
    };
    for (std::uint64_t seed = 0; seed < 600; ++seed) {
        const RegionFlags flags{(seed & 1) != 0, (seed & 2) != 0, (seed & 4) != 0};
        for (const StarPass& pass : generate({seed, 0, std::nullopt, flags, {}}).passes) {
            for (int n = 1; n <= pass.numorbits; ++n) {
                const Planet& p = pass.planetlist[static_cast<std::size_t>(n)];
                if (!p.present) continue;
                check(p.mass, p.density);
                for (int m = 1; m <= p.nummoons; ++m) {
                    const moon& body = p.moons[static_cast<std::size_t>(m)];
                    if (body.mass > 0) check(body.mass, body.density);
                }
            }
        }
    }
    EXPECT_GT(bodies, 5000);
}

TEST(ExactPow, OtherInputsFallBackToPow) {
    std::mt19937_64 rng(3);
    std::uniform_real_distribution<long double> any(0, 1e6L);
    for (int n = 0; n < 2000; ++n) {
        const long double x = any(rng);
        ASSERT_EQ(cuberoot(x), std::pow(x, 1.0L / 3)) << x;
        ASSERT_EQ(cube(x), std::pow(x, 3.0L)) << x;
    }
    for (const long double big : {2097153.0L, 6291462.0L, -3.0L, 0.0L}) {
        EXPECT_EQ(cube(big), std::pow(big, 3.0L)) << big;
    }
}

}  // namespace
}  // namespace orrinth
