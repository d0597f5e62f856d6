/*
 * Tests buildplanettext, which fills ReadoutState::planettext with the readout of each surviving
 * planet, asteroid belt and moon of the current star and advances CurrentStar::planetno as it
 * numbers the planets. The helpers build Earth-like planets, belts, moons and a fresh state. The
 * tests compare a whole readout, the cases that read "None", name and letter combinations with a
 * comma decimal separator, and counts that exceed their lists.
 */
#include "readout/planettext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orrinth {
namespace {

// Slot 0 holds a blank atmos so that the listed gases sit at 1..n, matching numgases as a 1-based
// count.
std::vector<atmos> gaslist(std::vector<atmos> entries) {
    entries.insert(entries.begin(), atmos{});
    return entries;
}

Planet planet(std::string pclass, long double orbdist) {
    Planet p;
    p.present = true;
    p.pclass = std::move(pclass);
    p.orbdist = orbdist;
    p.year = 1.0L;
    p.day = 23.94L;
    p.mass = 1.0L;
    p.diameter = 1.0L;
    p.gravity = 1.0L;
    p.density = kDensity1;
    p.tilt = 23.44L;
    p.pressure = 1013.0L;
    p.surftemp = 15;
    p.hydro = "70% Water";
    p.tectonic = "Moderate";
    p.terrain = {TerrainKind::land, {100, 300, 100, 1, 275, 325}};
    p.life = "Complex";
    return p;
}

// Only classno, class name and distance are set; present is not, yet the readout still prints the
// belt line.
Planet belt(long double orbdist) {
    Planet p;
    p.classno = kClassBelt;
    p.pclass = "Asteroid Belt";
    p.orbdist = orbdist;
    return p;
}

moon moonof(std::string mclass, bool present) {
    moon m;
    m.present = present;
    m.mclass = std::move(mclass);
    m.orbradii = 12;
    m.mass = 0.0123L;
    m.diameter = 0.27L;
    m.gravity = 0.166L;
    m.density = kDensity066;
    m.day = kLockedDay;
    m.tilt = 6.7L;
    m.pressure = 0;
    m.surftemp = -20;
    m.hydro = "No Surface Liquids";
    m.tectonic = "Dead";
    m.terrain = {TerrainKind::frozen, {}};
    m.life = "None";
    return m;
}

// A fresh generation: the system-type window leaves a single space in both lines.
ReadoutState freshstate(std::string starname) {
    ReadoutState state;
    state.starname = std::move(starname);
    // The test at the end expects both lines to be "" after buildplanettext runs.
    state.atmosline = " ";
    state.matmosline = " ";
    return state;
}

CurrentStar star(int numorbits, int planetcount) {
    CurrentStar cur;
    cur.numorbits = numorbits;
    cur.planetcount = planetcount;
    cur.planetno = 1;
    return cur;
}

TEST(PlanetText, FullReadoutOfPlanetsMoonsAndBelt) {
    // Slot 1 stays default-constructed and produces nothing, so the belt in slot 2 comes first;
    // numorbits 5 covers slots 1 to 5.
    PlanetList list(6);
    list[2] = belt(0.75L);

    list[3] = planet("M", 1.5L);
    list[3].ringed = true;
    list[3].gases = gaslist({{"Nitrogen", 78}, {"Oxygen", 21}, {"Argon", 0.934L}});
    list[3].numgases = 3;
    // Thirty moon slots with only three counted; slot 0 is unused.
    list[3].moons.assign(30, moon{});
    list[3].nummoons = 3;
    list[3].moons[1] = moonof("D", true);
    list[3].moons[1].gases = gaslist({{"Methane", 100}});
    list[3].moons[1].numgases = 1;
    list[3].moons[2] = moonof("F", false);  // lost: takes no number
    list[3].moons[3] = moonof("K", true);
    list[3].moons[3].gases = gaslist({{"Nitrogen", 100}});  // numgases 0: entries not read
    list[3].moons[3].orbradii = 40;

    list[4] = planet("H", 2.25L);
    // A leading "None" entry makes the whole line read "Atmosphere: None", even though Oxygen 50
    // follows in the list.
    list[4].gases = gaslist({{"None", 0}, {"Oxygen", 50}});
    list[4].numgases = 2;
    // 0.5 years is printed as 182.5 Earth days (0.5 × 365).
    list[4].year = 0.5L;

    // A distance of 10 prints as "10 AU" and 1.5 as "1.5 AU": distances carry no trailing zeros.
    list[5] = planet("J", 10);
    list[5].gases = gaslist({{"Hydrogen", 90}, {"Helium", 10}});
    list[5].numgases = 2;

    CurrentStar cur = star(5, 3);
    ReadoutState state = freshstate("Kalora");
    // The letter " B" sits between the star name and the planet number, giving "Kalora B 1", and
    // moon headings reuse that planet name.
    buildplanettext(cur, list, state, " B");

    const std::string moonbody =
        "Day (in Earth days): N/A (moons are tidally locked)\r\n"
        "Mass: 0.012\r\n"
        "Diameter: 0.27\r\n"
        "Gravity: 0.17G\r\n"
        "Density: 0.66\r\n"
        "Axial Tilt: 6.7 degrees\r\n";
    const std::string moonend =
        "Atmospheric Pressure (sea level): 0.0 millibars\r\n"
        "Surface Temp: -20 degrees C\r\n"
        "Hydrosphere: No Surface Liquids\r\n"
        "Tectonic Activity: Dead\r\n"
        "Terrain: N/A: All hydrosphere is ice cap. All land is tundra.\r\n"
        "Life: None\r\n"
        "\r\n";
    const std::string planetend =
        "Surface Temp: 15 degrees C\r\n"
        "Hydrosphere: 70% Water\r\n"
        "Tectonic Activity: Moderate\r\n"
        "Terrain: 10.0% of Hydrosphere is Ice cap. Land features: 30.0% Desert, 10.0% Tundra, "
        "0.1% Mountains, 27.5% Forest/Jungle, 32.5% Grassland/Marsh\r\n"
        "Life: Complex\r\n"
        "\r\n";
    const std::string physical =
        "Day (in Earth days): 23.9\r\n"
        "Mass: 1.000\r\n"
        "Diameter: 1.00\r\n"
        "Gravity: 1.00G\r\n"
        "Density: 1.00\r\n"
        "Planetary Tilt: 23.4 degrees\r\n";
    // The belt takes no number, and planets 3, 4 and 5 become 1, 2 and 3. The first planet and
    // first moon show two spaces after "Atmosphere:" while planet 3 shows one, which matches the
    // single space held in atmosline and matmosline of the fresh state.
    const std::string expected =
        "Asteroid Belt in orbit of 0.75 AU\r\n\r\n"
        "Planet Name: Kalora B 1\r\n"
        "Planetary Class: M\r\n"
        "Ringed? Yes\r\n"
        "Orbital Distance : 1.5 AU\r\n"
        "Year (in Earth days): 365.0\r\n" +
        physical +
        "Atmosphere:  78.00% Nitrogen  21.00% Oxygen  0.93% Argon  \r\n"
        "Atmospheric Pressure (sea level): 1013.0 millibars\r\n" +
        planetend +
        "Kalora B 1 Moon Number: 1\r\n"
        "Moon Class: D\r\n"
        "Orbital Distance from Planet: 12 Planetary radii\r\n" +
        moonbody + "Atmosphere:  100.00% Methane  \r\n" + moonend +
        "Kalora B 1 Moon Number: 2\r\n"
        "Moon Class: K\r\n"
        "Orbital Distance from Planet: 40 Planetary radii\r\n" +
        moonbody + "Atmosphere: None\r\n" + moonend +
        "Planet Name: Kalora B 2\r\n"
        "Planetary Class: H\r\n"
        "Ringed? No\r\n"
        "Orbital Distance : 2.25 AU\r\n"
        "Year (in Earth days): 182.5\r\n" +
        physical +
        "Atmosphere: None\r\n"
        "Atmospheric Pressure (sea level): 1013.0 millibars\r\n" +
        planetend +
        "Planet Name: Kalora B 3\r\n"
        "Planetary Class: J\r\n"
        "Ringed? No\r\n"
        "Orbital Distance : 10 AU\r\n"
        "Year (in Earth days): 365.0\r\n" +
        physical +
        "Atmosphere: 90.00% Hydrogen  10.00% Helium  \r\n"
        "Atmospheric Pressure (sea level): 1013.0 millibars\r\n" +
        planetend;
    EXPECT_EQ(state.planettext, expected);
    // planetno ends one past the last number used: three planets were numbered, so it is 4.
    EXPECT_EQ(cur.planetno, 4);
    EXPECT_EQ(state.atmosline, "");
    EXPECT_EQ(state.matmosline, "");
}

// With no orbits or no surviving planets the text is "None", unless a belt is present, in which
// case only the belt line appears. A nonzero count whose slots are all empty gives "". The stale
// text is always replaced, and planetno stays at 1.
TEST(PlanetText, NoneRules) {
    struct Case {
        const char* what;
        int numorbits;
        int planetcount;
        bool withbelt;
        const char* expected;
    };
    // what, numorbits, planetcount, a belt in slot 2, readout
    const Case cases[] = {
        {"no planet slots", 0, 0, false, "None"},
        {"no slots, stale count", 0, 4, false, "None"},
        {"nothing survived", 3, 0, false, "None"},
        {"only a belt survived", 3, 0, true, "Asteroid Belt in orbit of 3.2 AU\r\n\r\n"},
        {"survivors all empty", 3, 1, false, ""},
    };
    for (const Case& c : cases) {
        PlanetList list(4);
        if (c.withbelt) list[2] = belt(3.2L);
        CurrentStar cur = star(c.numorbits, c.planetcount);
        ReadoutState state = freshstate("X");
        state.planettext = "stale";
        buildplanettext(cur, list, state, "");
        EXPECT_EQ(state.planettext, c.expected) << c.what;
        EXPECT_EQ(cur.planetno, 1) << c.what;
    }
}

TEST(PlanetText, NamesAndDecimalSeparator) {
    struct Case {
        const char* starname;
        const char* letter;
        const char* firstline;
    };
    // star name, star letter, first line of the readout
    const Case cases[] = {
        {"Kalora", "", "Planet Name: Kalora 1"},
        {"Kalora", " D", "Planet Name: Kalora D 1"},
        {"", " A", "Planet Name:  A 1"},
        {"", "", "Planet Name:  1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstline);
        PlanetList list(2);
        list[1] = planet("G", 1.5L);
        list[1].gases = gaslist({{"Oxygen", 78}});
        list[1].numgases = 1;
        CurrentStar cur = star(1, 1);
        ReadoutState state = freshstate(c.starname);
        // NumFormat{","} switches every decimal in the readout to a comma. An empty star name
        // still leaves the space before the letter or number, as in "Planet Name:  1".
        buildplanettext(cur, list, state, c.letter, NumFormat{","});
        const std::string& text = state.planettext;
        EXPECT_EQ(text.substr(0, text.find("\r\n")), c.firstline);
        EXPECT_NE(text.find("\r\nOrbital Distance : 1,5 AU\r\n"), std::string::npos);
        EXPECT_NE(text.find("\r\nYear (in Earth days): 365,0\r\n"), std::string::npos);
        EXPECT_NE(text.find("\r\nGravity: 1,00G\r\n"), std::string::npos);
        EXPECT_NE(text.find("\r\nAtmosphere:  78,00% Oxygen  \r\n"), std::string::npos);
    }
}

// A count that disagrees with its list must not read past the list.
TEST(PlanetText, CountsBeyondTheListsAreNotRead) {
    PlanetList list(2);
    list[1] = planet("G", 1);
    // planet() sets no gases and no moons, so these counts point past empty lists. The planet must
    // still print, with no moon section, and planetno must move on to 2.
    list[1].numgases = 5;
    list[1].nummoons = 29;
    CurrentStar cur = star(9, 1);
    ReadoutState state = freshstate("X");
    buildplanettext(cur, list, state, "");
    EXPECT_NE(state.planettext.find("Planet Name: X 1\r\n"), std::string::npos);
    EXPECT_EQ(state.planettext.find("Moon Number"), std::string::npos);
    EXPECT_EQ(cur.planetno, 2);
}

}  // namespace
}  // namespace orrinth
