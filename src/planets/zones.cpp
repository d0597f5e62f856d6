/*
 * Sorts the current star's slots into zones by orbital distance, empties slots outside every zone
 * or inside a companion's band, counts the survivors into cur.planetcount, then rolls the star's
 * Oort cloud. orbitalzones runs these steps after one reseed, and the cloud roll comes last
 * because a thick cloud removes a survivor from that count.
 */
#include "planets/zones.h"

#include <array>

#include "planets/steps.h"
#include "stars/geometry.h"

namespace orrinth {

namespace {

// zone:                                  -    hot  temperate  cold  frigid
constexpr std::array<int, 5> kBaseTemp = {0, 350, 10, -100, -200};

// A distance equal to a limit belongs to the inner side; 0 means no planet.
int zonefor(long double d, const ZoneLimits& limits) {
    // limits[1] is the innermost edge and limits[2]..limits[5] close zones 1..4, so a distance
    // beyond limits[5] also leaves the slot empty.
    if (d <= limits[1]) return 0;
    for (int z = 1; z <= 4; ++z) {
        if (d <= limits[static_cast<std::size_t>(z) + 1]) return z;
    }
    return 0;
}

bool incompanionband(long double d, const std::vector<int>& seps) {
    for (int s : seps) {
        const long double sep = s;
        // The bounds are strict: a separation of 9 gives the band 3 < d < 27, so a slot at exactly
        // 3 or 27 stays.
        if (sep / 3 < d && d < 3 * sep) return true;
    }
    return false;
}

// Rolled anew for each star; a thick cloud costs the outermost planet.
void oortcloudroll(Dice& dice, StarSystem& sys, CurrentStar& cur, PlanetList& planets) {
    const int roll = dice.roll(2, 6);
    if (roll <= 3) {
        sys.oortcloud = OortCloud::thin;
    } else if (roll >= 11) {
        sys.oortcloud = OortCloud::thick;
        // The search runs from the outermost slot down, so only the last present planet goes, and
        // if none is present nothing changes.
        for (int n = cur.numorbits; n >= 1; --n) {
            Planet& slot = planets[static_cast<std::size_t>(n)];
            if (slot.present) {
                slot.present = false;
                --cur.planetcount;
                break;
            }
        }
    }
}

}  // namespace

std::vector<int> companionseparations(const StarSystem& sys) {
    std::vector<int> seps;
    const GeometryInfo& info = geometryinfo(sys.geometry);
    for (int g = 0; g < info.numsystems; ++g) {
        const StarGroup& group = info.groups[static_cast<std::size_t>(g)];
        // Member 0 pairs with each later member, so a group of one gives no separation.
        for (int m = 1; m < group.count; ++m) {
            const int other = group.members[static_cast<std::size_t>(m)];
            seps.push_back(sys.separation(pairof(group.members[0], other)));
        }
    }
    return seps;
}

void orbitalzones(Dice& dice, StarSystem& sys, CurrentStar& cur, PlanetList& planets) {
    // This is reset before the roll so that a star rolling 4..10 does not keep the previous star's
    // thin or thick cloud.
    sys.oortcloud = OortCloud::standard;
    dice.reseed();
    for (int n = 1; n <= cur.numorbits; ++n) {
        Planet& slot = planets[static_cast<std::size_t>(n)];
        const int zone = zonefor(slot.orbdist, cur.zonelimits);
        slot.present = zone != 0;
        if (zone == 0) continue;
        slot.zone = zone;
        slot.basetemp = kBaseTemp[static_cast<std::size_t>(zone)];
    }
    if (sys.numstars > 1) {
        const std::vector<int> seps = companionseparations(sys);
        for (int n = 1; n <= cur.numorbits; ++n) {
            Planet& slot = planets[static_cast<std::size_t>(n)];
            if (slot.present && incompanionband(slot.orbdist, seps)) slot.present = false;
        }
    }
    cur.planetcount = 0;
    for (int n = 1; n <= cur.numorbits; ++n) {
        if (planets[static_cast<std::size_t>(n)].present) ++cur.planetcount;
    }
    oortcloudroll(dice, sys, cur, planets);
}

}  // namespace orrinth
