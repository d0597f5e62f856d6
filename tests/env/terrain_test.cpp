#include <gtest/gtest.h>

#include <string>

#include "planets/env/terrain.h"

namespace orrinth {
namespace {

struct TerrainCase {
    bool moon;
    int hydropct;
    int surftemp;
    long double mass;
    const char* tectonic;
    std::string terrain;
};

std::string land(const char* ice, const char* desert, const char* tundra, const char* mountains,
                 const char* forest, const char* grass, const char* suffix) {
    return std::string(ice) + "% of Hydrosphere is Ice cap. Land features: " + desert +
           "% Desert, " + tundra + "% Tundra, " + mountains + "% Mountains, " + forest +
           "% Forest/Jungle, " + grass + suffix;
}

constexpr const char* kGrass = "% Grassland/Marsh";
constexpr const char* kGrassm = "% Grassmland/Marsh";

TEST(Terrain, TablesAndLandBreakdowns) {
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
        const TerrainTexts& texts = c.moon ? kMoonRules.terrain : kPlanetRules.terrain;
        EXPECT_EQ(terrain(texts, c.hydropct, c.surftemp, c.mass, c.tectonic), c.terrain)
            << (c.moon ? "moon " : "planet ") << c.hydropct << " " << c.surftemp;
    }
}

TEST(Terrain, LandSharesUseTheGivenDecimalSeparator) {
    EXPECT_EQ(terrain(kPlanetRules.terrain, 70, 20, 1, "Active", NumFormat{","}),
              land("10,0", "30,0", "10,0", "0,1", "27,5", "32,5", kGrass));
}

}  // namespace
}  // namespace orrinth
