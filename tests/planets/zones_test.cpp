/*
 * Checks how orbitalzones gives each orbit slot a zone and base temperature from the star's
 * limits. It also checks how it marks slots present and counts them in planetcount. It then rolls
 * the Oort cloud on 2d6, and a thick cloud removes the outermost planet. Slots inside a
 * companion's band are pruned. Most tests build slots at chosen orbits with slotsat and use a
 * single star from singlestar, so only the limits and the cloud roll matter. The last test maps
 * every geometry to the star pairs whose separations companionseparations returns.
 */
#include "planets/zones.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "planets/steps.h"

namespace orrinth {
namespace {

// Index 0 is unused. Zone z spans orbits above kG0[z] up to kG0[z+1].
constexpr ZoneLimits kG0 = {0, 0.25, 0.78, 1.3, 20, 40};

// Slot 0 keeps its default, and slot n gets the nth orbit.
PlanetList slotsat(const std::vector<long double>& orbits) {
    PlanetList planets(orbits.size() + 1);
    for (std::size_t n = 1; n < planets.size(); ++n) planets[n].orbdist = orbits[n - 1];
    return planets;
}

// With one star, no companion band can prune a slot.
StarSystem singlestar() {
    StarSystem sys;
    sys.numstars = 1;
    sys.geometry = 1;
    return sys;
}

TEST(OrbitalZones, ZoneLimitsBelongToTheInnerSide) {
    struct Slot {
        long double orbit;
        int zone;  // 0: no planet
        int basetemp;
    };
    // Each limit belongs to the zone inside it. 0.78 is zone 1 and 1.3 is zone 2, while 0.25 and
    // 41 get no zone.
    const std::vector<Slot> slots = {
        {0.25L, 0, 0},    {0.26L, 1, 350}, {0.78L, 1, 350}, {2, 3, -100},
        {20, 3, -100},    {21, 4, -200},   {40, 4, -200},   {41, 0, 0},
        {1.31L, 3, -100}, {0.79L, 2, 10},  {1.3L, 2, 10},   {1000, 0, 0},
    };
    std::vector<long double> orbits;
    for (const Slot& s : slots) orbits.push_back(s.orbit);
    PlanetList planets = slotsat(orbits);
    CurrentStar cur;
    cur.numorbits = static_cast<int>(slots.size());
    cur.zonelimits = kG0;
    StarSystem sys = singlestar();
    // A roll of 3+4 = 7 gives a standard cloud, so no planet is lost to the cloud.
    Dice dice = Dice::scripted({3, 4});
    orbitalzones(dice, sys, cur, planets);
    for (std::size_t n = 1; n <= slots.size(); ++n) {
        const Slot& s = slots[n - 1];
        EXPECT_EQ(planets[n].present, s.zone != 0) << "slot " << n;
        EXPECT_EQ(planets[n].zone, s.zone) << "slot " << n;
        EXPECT_EQ(planets[n].basetemp, s.basetemp) << "slot " << n;
    }
    // Nine of the twelve slots get a zone.
    EXPECT_EQ(cur.planetcount, 9);
    EXPECT_EQ(sys.oortcloud, OortCloud::standard);
    EXPECT_EQ(dice.reseeds(), 1u);
    EXPECT_EQ(dice.remaining(), 0u);
}

// The B and O giants' fourth limit lies above their fifth: nothing is frigid.
TEST(OrbitalZones, GiantsWithTheirFourthLimitAboveTheFifthHaveNoZoneFour) {
    // When l[4] lies above l[5], zone 4 is empty.
    const ZoneLimits giants[] = {{0, 4, 250, 375, 8000, 2000}, {0, 13, 710, 1070, 15500, 8100}};
    for (const ZoneLimits& limits : giants) {
        // Orbits of l[5] + 1 and l[4] both stay in zone 3. Only l[4] + 1 falls outside every zone.
        PlanetList planets = slotsat({limits[3] + 1, limits[5] + 1, limits[4], limits[4] + 1});
        CurrentStar cur;
        cur.numorbits = 4;
        cur.zonelimits = limits;
        StarSystem sys = singlestar();
        Dice dice = Dice::scripted({3, 4});
        orbitalzones(dice, sys, cur, planets);
        EXPECT_EQ(planets[1].zone, 3);
        EXPECT_EQ(planets[2].zone, 3) << "beyond the fifth limit but inside the fourth";
        EXPECT_EQ(planets[3].zone, 3);
        EXPECT_FALSE(planets[4].present) << "beyond the fourth limit";
        EXPECT_EQ(cur.planetcount, 3);
    }
}

TEST(OrbitalZones, OortCloudRollAndThickCloudLoss) {
    struct Case {
        int d1, d2;
        OortCloud cloud;
        bool outermostkept;
    };
    // From the cases, a total of 2 or 3 gives a thin cloud, 4 to 10 a standard cloud, and 11 or 12
    // a thick cloud.
    const Case cases[] = {
        {1, 1, OortCloud::thin, true},     {1, 2, OortCloud::thin, true},
        {2, 2, OortCloud::standard, true}, {4, 6, OortCloud::standard, true},
        {5, 6, OortCloud::thick, false},   {6, 6, OortCloud::thick, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "2d6 " << c.d1 << " + " << c.d2);
        // Slots 1..3 hold planets, slot 4 lies beyond the last limit.
        PlanetList planets = slotsat({1, 2, 3, 50});
        CurrentStar cur;
        cur.numorbits = 4;
        cur.zonelimits = kG0;
        StarSystem sys = singlestar();
        sys.oortcloud = OortCloud::thick;  // an earlier star's roll
        Dice dice = Dice::scripted({c.d1, c.d2});
        orbitalzones(dice, sys, cur, planets);
        EXPECT_EQ(sys.oortcloud, c.cloud);
        // Slot 3 is the outermost planet, because slot 4 at 50 lies beyond kG0[5].
        EXPECT_EQ(planets[3].present, c.outermostkept) << c.d1 + c.d2;
        EXPECT_TRUE(planets[2].present);
        EXPECT_EQ(cur.planetcount, c.outermostkept ? 3 : 2);
    }
}

// The cloud is rolled even when no slot falls in a zone. A thick cloud then has no planet to
// remove.
TEST(OrbitalZones, NoZoneLeavesNoPlanetsAndThickCloudTakesNothing) {
    PlanetList planets = slotsat({41, 80});
    CurrentStar cur;
    cur.numorbits = 2;
    cur.zonelimits = kG0;
    StarSystem sys = singlestar();
    Dice dice = Dice::scripted({6, 6});
    orbitalzones(dice, sys, cur, planets);
    EXPECT_EQ(cur.planetcount, 0);
    EXPECT_EQ(sys.oortcloud, OortCloud::thick);
}

TEST(OrbitalZones, CompanionBandBoundsAreStrict) {
    struct Case {
        int geometry;
        int numstars;
        // Slots 1 to 7, in order, as laid out by slotsat in the loop.
        std::vector<bool> present;  // for slots at 10, 10.5, 89.5, 90, 95, 500, 900 AU
    };
    const Case cases[] = {
        {2, 2, {true, false, false, true, true, true, true}},    // A+B 30 AU apart
        {3, 2, {true, true, true, true, true, true, true}},      // A / B: no close pair
        {11, 4, {true, false, false, true, true, false, true}},  // A+B 30, C+D 300
        {2, 1, {true, true, true, true, true, true, true}},      // one star: never pruned
    };
    for (const Case& c : cases) {
        // With separation 30 the band spans 10 to 90, exclusive at both ends, so 10 and 90 stay
        // while 10.5 and 89.5 go. With separation 300 the band spans 100 to 900, so 500 goes while
        // 95 and 900 stay.
        PlanetList planets = slotsat({10, 10.5L, 89.5L, 90, 95, 500, 900});
        CurrentStar cur;
        cur.numorbits = 7;
        // With these limits every slot from 10 to 900 lies in zone 4, so only companion bands can
        // remove a slot.
        cur.zonelimits = {0, 1, 2, 3, 4, 1000};
        StarSystem sys;
        sys.numstars = c.numstars;
        sys.geometry = c.geometry;
        sys.separation(StarPair::AB) = 30;
        sys.separation(StarPair::CD) = 300;
        // A total of 6 gives a standard cloud, so no slot is lost to the cloud.
        Dice dice = Dice::scripted({3, 3});
        orbitalzones(dice, sys, cur, planets);
        const auto kept = static_cast<int>(std::count(c.present.begin(), c.present.end(), true));
        EXPECT_EQ(cur.planetcount, kept) << "geometry " << c.geometry;
        for (std::size_t n = 1; n <= 7; ++n) {
            EXPECT_EQ(planets[n].present, c.present[n - 1])
                << "geometry " << c.geometry << " slot " << n;
        }
    }
}

TEST(OrbitalZones, CompanionSeparationsByGeometry) {
    // Pairs by name, each with its own separation so the set shows which were used.
    StarSystem sys;
    sys.separation(StarPair::AB) = 1;
    sys.separation(StarPair::AC) = 2;
    sys.separation(StarPair::BC) = 3;
    sys.separation(StarPair::AD) = 4;
    sys.separation(StarPair::BD) = 5;
    sys.separation(StarPair::CD) = 6;
    // The list is indexed by geometry. Because each pair has its own separation, the sorted values
    // show which pairs each geometry uses. Geometries 0, 1, 3, 7 and 22 use none.
    const std::vector<std::vector<int>> expected = {
        {},     {},     {1},    {},     {1, 2}, {2}, {1}, {},  {3}, {1, 2, 4}, {1, 2}, {1, 6},
        {3, 5}, {2, 5}, {2, 4}, {1, 4}, {3, 4}, {6}, {5}, {3}, {4}, {2},       {},     {1},
    };
    for (int geometry = 0; geometry <= 23; ++geometry) {
        sys.geometry = geometry;
        std::vector<int> seps = companionseparations(sys);
        std::sort(seps.begin(), seps.end());
        EXPECT_EQ(seps, expected[static_cast<std::size_t>(geometry)]) << "geometry " << geometry;
    }
}

}  // namespace
}  // namespace orrinth
