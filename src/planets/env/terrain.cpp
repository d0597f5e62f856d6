#include "planets/env/terrain.h"

#include <algorithm>

#include "core/numformat.h"

namespace orrinth {

namespace {

// Kept as the readout shows it, one decimal: the text is written later, and
// must read exactly as the shares rounded there always have.
std::int32_t tenths(long double share) {
    return static_cast<std::int32_t>(roundscaled(share, 1));
}

Terrain landbreakdown(int hydropct, int surftemp, long double mass, std::string_view tectonic) {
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
    // max(0, x) also turns a negative zero into a plain 0.
    const long double forest = std::max(0.0L, (hydropct - tundra * 1.5L) / 100 * rest);
    const long double grass = std::max(0.0L, 100 - ((sum - ice) + forest));
    return {TerrainKind::land,
            {tenths(ice), tenths(desert), tenths(tundra), tenths(mountains), tenths(forest),
             tenths(grass)}};
}

}  // namespace

Terrain terrain(bool fullwaterkinds, int hydropct, int surftemp, long double mass,
                std::string_view tectonic) {
    const int firstsea = fullwaterkinds ? 100 : 110;  // lowest hydropct without land
    if (hydropct < firstsea) {
        if (surftemp < -20) return {TerrainKind::frozen, {}};
        return landbreakdown(hydropct, surftemp, mass, tectonic);
    }
    if (fullwaterkinds && hydropct == 100) {
        return {surftemp < -20 ? TerrainKind::allice : TerrainKind::noland, {}};
    }
    return {TerrainKind::na, {}};
}

}  // namespace orrinth
