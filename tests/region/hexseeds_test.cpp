// Which hexes hold a system, and each one's seed and name: from the map seed
// and the hex alone, so a hex's system never changes with the map around it.
#include "region/hexseeds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "cli/clitestutil.h"

namespace orrinth {
namespace {

constexpr std::uint64_t kTop = ~std::uint64_t{0};
constexpr std::array<Density, 5> kSparseToDense = {
    Density::rift, Density::sparse, Density::scattered, Density::standard, Density::dense};

TEST(HexGrid, NumbersAndSubsectors) {
    struct Case {
        Hex hex;
        const char* code;
        char subsector;
    };
    // clang-format off
    // hex        code    subsector
    const Case cases[] = {
        {{ 1,  1}, "0101", 'A'},
        {{ 8, 10}, "0810", 'A'},
        {{ 9,  1}, "0901", 'B'},
        {{32,  1}, "3201", 'D'},
        {{ 1, 11}, "0111", 'E'},
        {{17, 25}, "1725", 'K'},
        {{25, 31}, "2531", 'P'},
        {{32, 40}, "3240", 'P'},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(hexcode(c.hex), c.code);
        EXPECT_EQ(subsectorof(c.hex), c.subsector) << c.code;
    }
}

// The formula pinned: a change to it would move every map ever made.
TEST(HexSeeds, KnownHexesKeepTheirSeedsAndNames) {
    struct Case {
        std::uint64_t mapseed;
        Hex hex;
        bool standard;  // occupied at standard density
        std::uint64_t seed;
        const char* name;
    };
    // clang-format off
    // map seed  hex       standard  hex seed          name
    const Case cases[] = {
        {42,   { 1,  4}, true,  4699329673932938, "Iiefc"},
        {42,   { 1,  1}, false, 0,                nullptr},
        {0,    { 1,  1}, true,  2412787484419032, "Quyniurien"},
        {kTop, {32, 40}, true,  5445920480062516, "Wluaaiawpoxc"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(hexcode(c.hex));
        EXPECT_EQ(occupied(c.mapseed, c.hex, Density::standard), c.standard);
        if (!c.name) continue;
        EXPECT_EQ(hexseed(c.mapseed, c.hex), c.seed);
        EXPECT_EQ(hexname(c.mapseed, c.hex), c.name);
    }
}

// As the README tells it: the name is the one orrinth-gen rolls on the name bits.
TEST(HexSeeds, TheNameIsOrrinthGensNameOfTheNameBits) {
    for (const Hex hex : {Hex{1, 1}, Hex{5, 7}, Hex{32, 40}}) {
        for (const std::uint64_t mapseed : {std::uint64_t{7}, kTop}) {
            const std::uint64_t bits = hexbits(mapseed, hex, HexPurpose::name);
            const GenRun run = gen({"--seed", std::to_string(bits), "--format", "json"});
            ASSERT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(nlohmann::json::parse(run.out)["starname"], hexname(mapseed, hex));
        }
    }
}

TEST(HexSeeds, SeedsStayBelowTwoToThe53) {
    for (int c = 1; c <= 32; ++c) {
        for (int r = 1; r <= 40; ++r) EXPECT_LT(hexseed(kTop - 5, {c, r}), std::uint64_t{1} << 53);
    }
}

// A loose bound: the count of occupied hexes of eight sectors lies within five
// standard deviations of the density's chance (the seeds are fixed, so this
// never flickers).
TEST(HexSeeds, OccupancyFollowsTheDensity) {
    for (const Density density : kSparseToDense) {
        const DensityInfo& d = densityinfo(density);
        const double p = static_cast<double>(d.numerator) / static_cast<double>(d.denominator);
        std::size_t hits = 0, hexes = 0;
        for (std::uint64_t seed = 100; seed < 108; ++seed) {
            hits += occupiedhexes(seed, MapSize::sector, density).size();
            hexes += 32 * 40;
        }
        const double mean = p * static_cast<double>(hexes);
        const double sd = std::sqrt(mean * (1 - p));
        EXPECT_NEAR(static_cast<double>(hits), mean, 5 * sd) << d.name;
    }
}

std::map<std::string, HexSite> byhex(const std::vector<HexSite>& sites) {
    std::map<std::string, HexSite> out;
    for (const HexSite& s : sites) out[hexcode(s.hex)] = s;
    return out;
}

TEST(HexSeeds, DenserMapsOnlyAddHexes) {
    for (const std::uint64_t seed : {std::uint64_t{3}, std::uint64_t{99}, kTop}) {
        for (std::size_t i = 0; i + 1 < kSparseToDense.size(); ++i) {
            const auto sparser = byhex(occupiedhexes(seed, MapSize::sector, kSparseToDense[i]));
            const auto denser = byhex(occupiedhexes(seed, MapSize::sector, kSparseToDense[i + 1]));
            EXPECT_GT(denser.size(), sparser.size());
            for (const auto& [code, site] : sparser) {
                ASSERT_TRUE(denser.contains(code)) << code;
                EXPECT_EQ(denser.at(code).seed, site.seed) << code;
                EXPECT_EQ(denser.at(code).name, site.name) << code;
            }
        }
    }
}

TEST(HexSeeds, ASubsectorIsItsSectorsSubsectorA) {
    for (const std::uint64_t seed : {std::uint64_t{5}, kTop}) {
        const std::vector<HexSite> subsector =
            occupiedhexes(seed, MapSize::subsector, Density::dense);
        std::vector<HexSite> a;
        for (const HexSite& s : occupiedhexes(seed, MapSize::sector, Density::dense))
            if (subsectorof(s.hex) == 'A') a.push_back(s);
        ASSERT_EQ(subsector.size(), a.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(subsector[i].hex, a[i].hex);
            EXPECT_EQ(subsector[i].seed, a[i].seed);
            EXPECT_EQ(subsector[i].name, a[i].name);
        }
    }
}

}  // namespace
}  // namespace orrinth
