/*
 * Checks that terrain() turns a body's rules, hydrosphere percent, surface temperature, mass and
 * tectonic activity into a Terrain whose readout text is the expected string. Each row is checked
 * three ways: terraintext must write the text, parseterrain must read that text back to the same
 * Terrain, and terrainview must write the same text into a caller-owned TerrainBuffer. Further
 * tests cover the decimal separator, texts the given body kind never writes (which parseterrain
 * must reject), and one-decimal rounding through roundscaled and appendscaled, which must agree
 * with fixed.
 */
#include <gtest/gtest.h>

#include <string>

#include "planets/env/body.h"
#include "planets/env/terrain.h"
#include "readout/terraintext.h"

namespace orrinth {
namespace {

// One row: moon picks both the rules table and the BodyKind wording, and terrain is the exact text
// the readout must produce.
struct TerrainCase {
    bool moon;
    int hydropct;
    int surftemp;
    long double mass;
    const char* tectonic;
    std::string terrain;
};

// Builds a land-breakdown line from six shares that are already formatted, so each row fixes the
// exact digits and separator. suffix picks the grassland wording, since planet and moon texts
// spell it differently.
std::string land(const char* ice, const char* desert, const char* tundra, const char* mountains,
                 const char* forest, const char* grass, const char* suffix) {
    return std::string(ice) + "% of Hydrosphere is Ice cap. Land features: " + desert +
           "% Desert, " + tundra + "% Tundra, " + mountains + "% Mountains, " + forest +
           "% Forest/Jungle, " + grass + suffix;
}

constexpr const char* kGrass = "% Grassland/Marsh";
// Spelled as the moon readout writes it; a planet text using this spelling must not parse (see
// TextsNoBodyShowsAreNotTerrains).
constexpr const char* kGrassm = "% Grassmland/Marsh";

TEST(Terrain, TablesAndLandBreakdowns) {
    // The rows sit on boundaries. At 40% hydrosphere, -20 still gives a breakdown but -21 gives
    // all ice. At 100%, -21 and -20 give different texts. At 110%, the text is "N/A" at any
    // temperature. Moons word the all-ice case differently.
    const TerrainCase cases[] = {
        {false, 70, 20, 1, "Active", land("10.0", "30.0", "10.0", "0.1", "27.5", "32.5", kGrass)},
        {false, 5, 0, 0.5L, "Dead", land("5.0", "83.3", "16.7", "0.0", "0.0", "0.0", kGrass)},
        {false, 40, 48, 1, "Dead", land("0.0", "60.0", "0.0", "0.0", "16.0", "24.0", kGrass)},
        {false, 40, 48, 10, "Very active",
         land("0.0", "60.0", "0.0", "1.2", "15.5", "23.3", kGrass)},
        {false, 40, 47, 1, "Plastic", land("1.0", "60.0", "1.0", "0.0", "14.6", "24.4", kGrass)},
        {false, 40, -20, 1, "Hot spot", land("23.3", "60.0", "23.3", "0.0", "0.0", "16.6", kGrass)},
        {false, 40, -21, 1, "Dead", "N/A: All hydrosphere is ice cap. All terrain is tundra."},
        {false, 99, -21, 1, "Dead", "N/A: All hydrosphere is ice cap. All terrain is tundra."},
        {false, 100, -21, 1, "Dead", "All hydrosphere is ice cap"},
        {false, 100, -20, 1, "Dead", "N/A: no land present"},
        {false, 110, -100, 1, "Dead", "N/A"},
        {false, 110, 20, 1, "Dead", "N/A"},
        {true, 70, 20, 1, "Active", land("10.0", "30.0", "10.0", "0.1", "27.5", "32.5", kGrassm)},
        {true, 40, -25, 1, "Dead", "N/A: All hydrosphere is ice cap. All land is tundra."},
        {true, 99, 20, 1, "Dead", land("10.0", "1.0", "10.0", "0.0", "66.3", "22.6", kGrassm)},
        {true, 110, -25, 1, "Dead", "N/A"},
        {true, 110, 20, 1, "Dead", "N/A"}};
    for (const TerrainCase& c : cases) {
        // Only fullwaterkinds is taken from the rules; the body kind matters again when the text
        // is written and parsed.
        const BodyRules& rules = c.moon ? kMoonRules : kPlanetRules;
        const BodyKind kind = c.moon ? BodyKind::moon : BodyKind::planet;
        const Terrain t = terrain(rules.fullwaterkinds, c.hydropct, c.surftemp, c.mass, c.tectonic);
        // Labels a failing row by body, hydrosphere and temperature, since several rows share an
        // expected text.
        const std::string shown = (c.moon ? "moon " : "planet ") + std::to_string(c.hydropct) +
                                  " " + std::to_string(c.surftemp);
        EXPECT_EQ(terraintext(t, kind), c.terrain) << shown;
        // What a file holds comes back as the same terrain, the allocation-free
        // form writes the same text.
        EXPECT_EQ(parseterrain(c.terrain, kind), t) << shown;
        TerrainBuffer buf;
        EXPECT_EQ(terrainview(t, kind, buf), c.terrain) << shown;
    }
}

TEST(Terrain, LandSharesUseTheGivenDecimalSeparator) {
    // Passes fullwaterkinds directly rather than through a rules table; the inputs and expected
    // shares are those of the first planet row.
    const Terrain t = terrain(true, 70, 20, 1, "Active");
    const std::string comma = land("10,0", "30,0", "10,0", "0,1", "27,5", "32,5", kGrass);
    EXPECT_EQ(terraintext(t, BodyKind::planet, NumFormat{","}), comma);
    // A file saved under a decimal comma reads back as the same shares.
    EXPECT_EQ(parseterrain(comma, BodyKind::planet), t);
}

TEST(Terrain, TextsNoBodyShowsAreNotTerrains) {
    const std::string planetland = land("10.0", "30.0", "10.0", "0.1", "27.5", "32.5", kGrass);
    // Each text is close to a valid planet text but not one a planet shows: moon wording, the moon
    // grass spelling, a trailing space, zero or two decimals, or lower case. None may be accepted
    // as a near match.
    const std::string cases[] = {
        "N/A: All hydrosphere is ice cap. All land is tundra.",  // a moon's wording
        land("10.0", "30.0", "10.0", "0.1", "27.5", "32.5", kGrassm),
        planetland + " ",
        land("10", "30.0", "10.0", "0.1", "27.5", "32.5", kGrass),
        land("10.00", "30.0", "10.0", "0.1", "27.5", "32.5", kGrass),
        "n/a",
    };
    for (const std::string& text : cases)
        EXPECT_EQ(parseterrain(text, BodyKind::planet), std::nullopt) << text;
}

// The readout's one decimal decides the shares: a share on a rounding tie keeps
// the digit the readout always showed.
TEST(Terrain, SharesRoundAsTheReadoutShowsThem) {
    // Shares that fall on a tie at one decimal, plus 1/3, which never terminates. Whatever fixed()
    // prints for each, the scaled path must print the same digits.
    for (const long double share : {0.05L, 0.25L, 16.65L, 23.35L, 99.95L, 1.0L / 3}) {
        std::string text;
        appendscaled(text, roundscaled(share, 1), 1);
        EXPECT_EQ(text, fixed(share, 1)) << static_cast<double>(share);
    }
}

}  // namespace
}  // namespace orrinth
