#include "planets/env/terrain.h"

#include <algorithm>

#include "core/numformat.h"

namespace orrinth {

namespace {

std::string tenth(long double v, const NumFormat& fmt) {
    return fixed(v, 1, fmt);
}

std::string landbreakdown(const TerrainTexts& texts, int hydropct, int surftemp, long double mass,
                          std::string_view tectonic, const NumFormat& fmt) {
    long double desert = 100 - hydropct;
    long double ice = 0;
    long double tundra = 0;
    if (surftemp < 48) {
        ice = (50 - surftemp) / 3.0L;
        tundra = ice;
    }
    if (ice > hydropct) ice = hydropct;
    if (tundra + desert > 100) desert = 100 - tundra;
    long double mountains = mass * 0.03L;
    if (tectonic == "Active") mountains *= 2;
    if (tectonic == "Very active") mountains *= 4;
    const long double sum = desert + tundra + ice + mountains;
    const long double rest = std::max(0.0L, 100 - sum);
    // max(0, x) also turns a negative zero into a plain "0.0".
    const long double forest = std::max(0.0L, (hydropct - tundra * 1.5L) / 100 * rest);
    const long double grass = std::max(0.0L, 100 - ((sum - ice) + forest));
    return tenth(ice, fmt) + "% of Hydrosphere is Ice cap. Land features: " + tenth(desert, fmt) +
           "% Desert, " + tenth(tundra, fmt) + "% Tundra, " + tenth(mountains, fmt) +
           "% Mountains, " + tenth(forest, fmt) + "% Forest/Jungle, " + tenth(grass, fmt) +
           texts.grasssuffix;
}

}  // namespace

std::string terrain(const TerrainTexts& texts, int hydropct, int surftemp, long double mass,
                    std::string_view tectonic, const NumFormat& fmt) {
    const int firstsea = texts.fullwatertexts ? 100 : 110;  // lowest hydropct without land
    if (hydropct < firstsea) {
        if (surftemp < -20) return texts.frozen;
        return landbreakdown(texts, hydropct, surftemp, mass, tectonic, fmt);
    }
    if (texts.fullwatertexts && hydropct == 100) {
        return surftemp < -20 ? "All hydrosphere is ice cap" : "N/A: no land present";
    }
    return "N/A";
}

}  // namespace orrinth
