// A hex's main world in the map site's T5 codes: the UWP's physical digits
// from the body's own diameter, air and water, the remarks they earn, PBG,
// worlds and stars from the whole system.
#include "region/t5world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orrinth {
namespace {

// X is shorthand for kUnknownDigit so the table rows stay aligned; the remarks table also passes
// it back in as an input digit.
constexpr int X = kUnknownDigit;

// The gas list and surface pressure that fill copies into a record, kept together so one constant
// such as kEarth can serve many rows.
struct Air {
    // Entries are copied in after an empty slot 0, so the first gas listed here lands at index 1
    // of the record's gases.
    std::vector<atmos> gases;  // from slot 1
    long double pressure = 0;
};

// Sets every field the T5 digit functions read, so the same helper fills both planets and moons;
// life is always "None" and surface temperature defaults to 15.
template <typename Record>
void fill(Record& r, long double diameter, const Air& air, std::string hydro, int surftemp = 15) {
    r.present = true;
    r.diameter = diameter;
    // One default entry at index 0 keeps the gases 1-based; numgases then counts only the appended
    // gases, not this placeholder.
    r.gases = {{}};
    r.gases.insert(r.gases.end(), air.gases.begin(), air.gases.end());
    r.numgases = static_cast<int>(air.gases.size());
    r.pressure = air.pressure;
    r.hydro = std::move(hydro);
    r.surftemp = surftemp;
    r.life = "None";
}

// Earth's air: with diameter 1 and "70% Water" it gives the size 8, atmosphere 6, hydrographics 7
// of the first row below.
const Air kEarth{{{"Nitrogen", 78}, {"Oxygen", 21}, {"Argon", 1}}, 1013};
const Air kNone{};

// Each row gives a diameter (Earth = 1), an air and a hydrographics text, and expects the three
// digits; the oxygen figures in the labels are fraction times pressure, e.g. 40% of 500 mbar = 200
// mbar, 21% of 300 = 63, 15% of 2000 = 300, 40% of 2000 = 800.
TEST(T5World, PhysicalDigitsFromTheBody) {
    struct Case {
        const char* why;
        long double diameter;  // Earth = 1
        Air air;
        const char* hydro;
        int size, atmosphere, hydrographics;
    };
    // A text with no liquids; every row using it expects hydrographics 0.
    const char* dry = "No Surface Liquids";
    // With ammonia in the air this text gives the unknown digit X, and with only nitrogen it gives
    // 0, as the two rows that use it show.
    const char* fluid = "Any atmospheric ammonia or methane is surface liquid";
    // clang-format off
    const Case cases[] = {
        {"the Earth",                          1.0,   kEarth, "70% Water", 8, 6, 7},
        {"no gases: vacuum",                   0.27,  kNone, dry,  2, 0, 0},
        {"under 100 mbar: trace",              0.53,  {{{"Carbon Dioxide", 95}}, 6}, dry, 4, 1, 0},
        {"thin, oxygen at 200 mbar",           0.6,   {{{"Nitrogen", 60}, {"Oxygen", 40}}, 500}, dry, 5, 5, 0},
        {"very thin, oxygen short: tainted",   0.6,   {{{"Nitrogen", 79}, {"Oxygen", 21}}, 300}, dry, 5, 2, 0},
        {"standard, 2% ammonia: tainted",      1.0,   {{{"Nitrogen", 75}, {"Oxygen", 21}, {"Ammonia", 2}}, 1000}, "40% Water", 8, 7, 4},
        {"dense, oxygen at 300 mbar",          1.2,   {{{"Nitrogen", 85}, {"Oxygen", 15}}, 2000}, "5% Water", 10, 8, 1},
        {"dense, oxygen at 800 mbar: tainted", 1.2,   {{{"Nitrogen", 60}, {"Oxygen", 40}}, 2000}, "4% Water", 10, 9, 0},
        {"past dense, breathable high up",     1.0,   {{{"Nitrogen", 90}, {"Oxygen", 10}}, 3000}, "99% Water", 8, 13, 10},
        {"no oxygen: exotic",                  1.0,   {{{"Nitrogen", 80}, {"Argon", 20}}, 1000}, "100% Water", 8, 10, 10},
        {"a tenth chlorine: corrosive",        1.0,   {{{"Carbon Dioxide", 60}, {"Chlorine", 30}}, 1000}, dry, 8, 11, 0},
        {"the readout's Flourine corrodes",    1.0,   {{{"Nitrogen", 70}, {"Oxygen", 20}, {"Flourine", 10}}, 1000}, dry, 8, 11, 0},
        {"corrosive past dense: insidious",    0.95,  {{{"Sulfur Dioxide", 50}, {"Carbon Dioxide", 50}}, 90000}, dry, 8, 12, 0},
        {"ammonia seas of no known extent",    0.8,   {{{"Nitrogen", 70}, {"Ammonia", 30}}, 4000}, fluid, 6, 10, X},
        {"that text without the gases",        0.8,   {{{"Nitrogen", 100}}, 4000}, fluid, 6, 10, 0},
        {"a giant is the largest size",        11.2,  {{{"Hydrogen", 85}, {"Helium", 15}}, 24000}, dry, 15, 10, 0},
        {"1,274 km is size 1",                 0.1,   kNone, dry, 1, 0, 0},
        {"under 800 km is size 0",             0.06,  kNone, dry, 0, 0, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Labels any failing expectation with the row's reason, since all rows share the same
        // three checks.
        SCOPED_TRACE(c.why);
        Planet p;
        fill(p, c.diameter, c.air, c.hydro);
        // Size is taken from the diameter alone, while atmosphere and hydrographics read the whole
        // planet.
        EXPECT_EQ(t5size(p.diameter), c.size);
        EXPECT_EQ(t5atmosphere(p), c.atmosphere);
        EXPECT_EQ(t5hydrographics(p), c.hydrographics);
    }
}

// Remarks come from the three digits, the satellite flag and the travel zone, as a space-separated
// list of codes; every expected string here contains "Ba", the satellite row adds "Sa", the amber
// row "Da" and the red rows "Fo".
TEST(T5World, RemarksByTheDocumentsRules) {
    struct Case {
        int size, atmosphere, hydrographics;
        bool satellite;
        TravelZone zone;
        const char* remarks;
    };
    using enum TravelZone;
    // clang-format off
    const Case cases[] = {
        {8,  6,  7,  false, none,  "Ga Ba"},
        {2,  0,  0,  false, none,  "Va Ba"},
        {4,  1,  3,  false, none,  "Ic Ba"},
        {5,  4,  0,  false, none,  "De He Ba Po"},
        {7,  7,  10, false, none,  "Wa Ba"},
        {11, 10, 10, false, none,  "Fl Oc Ba"},
        {0,  0,  0,  false, none,  "As Va Ba"},
        {X,  X,  X,  false, none,  "Ba"},
        {5,  0,  0,  true,  amber, "Va Ba Sa Da"},
        {6,  3,  2,  false, red,   "Ba Po Fo"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The rows have no label, so the digits are streamed to identify a failing case.
        EXPECT_EQ(t5remarks(c.size, c.atmosphere, c.hydrographics, c.satellite, c.zone), c.remarks)
            << c.size << ' ' << c.atmosphere << ' ' << c.hydrographics;
    }
}

TEST(T5World, StarsAndDigitsInTheFormatsNotation) {
    const std::pair<const char*, const char*> stars[] = {
        {"G5 V dwarf", "G5 V"},  {"M0 V dwarf", "M0 V"},   {"D white dwarf", "D"},
        {"A subgiant", "A5 IV"}, {"M redgiant", "M5 III"}, {"B supergiant", "B5 Ia"},
        {"Black Hole", "BH"},    {"Pulsar", ""},           {"Neutron Star", ""},
        {"T Tauri Star", ""},    {"Planetary Nebula", ""},
    };
    for (const auto& [type, code] : stars) EXPECT_EQ(t5star(type), code) << type;
    const std::pair<int, char> digits[] = {{0, '0'},  {9, '9'},  {15, 'F'}, {17, 'H'}, {18, 'J'},
                                           {22, 'N'}, {23, 'P'}, {31, 'X'}, {40, 'Z'}, {-1, '0'}};
    for (const auto& [value, digit] : digits) EXPECT_EQ(ehex(value), digit) << value;
}

// A system of one star, its planet slots from 1.
struct Scripted {
    // Star 1 carries the planets and star 2 is a pulsar, which lets the tests check that a star
    // with no code is left out of the stars field.
    StarSystem sys;
    // One pass per star; only the first holds planets.
    std::vector<StarPass> passes;
    HexSummary summary;
};

// Builds a two-star, one-system setup around the given planets and runs summarisehex on it, so
// each test case goes through the same summary step that t5world reads.
Scripted scripted(std::vector<Planet> planets, const char* star = "Type G5 V Main Sequence Dwarf") {
    Scripted s;
    s.sys.numstars = 2;
    s.sys.numsystems = 1;
    // Geometry 2 with numsystems 1 puts both stars in one group.
    s.sys.geometry = 2;  // A and B close together: one separate system
    s.sys.stars[1].desc = star;
    s.sys.stars[2].desc = "Stellar Phenomenon: Pulsar!";
    StarPass pass;
    // numorbits counts only the real planets, not the placeholder added next.
    pass.numorbits = static_cast<int>(planets.size());
    // An empty planet at index 0 makes the planets 1-based, matching the gases and moons.
    pass.planetlist.resize(1);
    for (Planet& p : planets) pass.planetlist.push_back(std::move(p));
    // The second pass is empty, so star 2 contributes no worlds.
    s.passes = {pass, StarPass{}};
    s.summary = summarisehex({{3, 12}, 9, "Kalora"}, s.sys, s.passes);
    return s;
}

// Fills a planet like the physical-digit rows and also sets its class number and the letter
// classletter derives from it.
Planet planet(int classno, long double diameter, const Air& air, const char* hydro,
              int surftemp = 15) {
    Planet p;
    fill(p, diameter, air, hydro, surftemp);
    p.classno = classno;
    p.pclass = classletter(classno);
    return p;
}

// A belt has only its class number set and is not filled, so it has no diameter, air or
// hydrographics of its own.
Planet belt() {
    Planet p;
    p.classno = kClassBelt;
    return p;
}

// The main world is picked from the whole system: a breathable moon of a giant beats cold and
// airless planets, a planet beats its own smaller moon, a lone belt still counts as a world, and
// an empty system leaves the physical digits unknown.
TEST(T5World, TheMainWorldOfAWholeSystem) {
    Planet giant = planet(kClassJ, 11, {{{"Hydrogen", 90}, {"Helium", 10}}, 20000}, "", -150);
    // Three slots with nummoons 2: slot 0 is a placeholder and slots 1 and 2 are the moons, so
    // moons are 1-based.
    giant.moons.resize(3);
    // This moon's digits, 4 6 3, are the ones the first row's UWP "X463000-0" expects.
    fill(giant.moons[2], 0.5, kEarth, "30% Water");  // the best world: breathable
    giant.moons[2].mclass = "L";
    giant.nummoons = 2;
    // Its digits 7 6 7 appear in "X767000-0", so the planet is chosen over its size 0.3 moon.
    Planet rock = planet(kClassM, 0.9, kEarth, "70% Water");
    rock.moons.resize(2);
    fill(rock.moons[1], 0.3, kEarth, "20% Water");
    rock.nummoons = 1;
    struct Case {
        const char* why;
        std::vector<Planet> planets;
        const char* uwp;
        const char* remarks;
        const char* pbg;
        int worlds;
    };
    // Airless, dry and at -200, this planet loses to the giant's breathable moon in the first row.
    const Planet cold = planet(kClassF, 0.2, kNone, "No Surface Liquids", -200);
    // clang-format off
    const Case cases[] = {
        {"a giant's moon",         {cold, belt(), giant, belt()}, "X463000-0", "Ba Sa",    "021", 5},
        {"a planet, not its moon", {rock},                        "X767000-0", "Ga Ba",    "000", 1},
        {"a belt and no planet",   {belt()},                      "X000000-0", "As Va Ba", "000", 1},
        {"no world at all",        {},                            "XXXX000-0", "Ba",       "000", 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const Scripted s = scripted(c.planets);
        // With TravelZone none the remarks get no zone code.
        const T5World w = t5world(s.summary, s.passes, TravelZone::none);
        EXPECT_EQ(w.uwp, c.uwp);
        EXPECT_EQ(w.remarks, c.remarks);
        EXPECT_EQ(w.pbg, c.pbg);
        EXPECT_EQ(w.worlds, c.worlds);
        // Every case expects "G5 V" alone, because star 2 is a pulsar and t5star gives it an empty
        // code.
        EXPECT_EQ(w.stars, "G5 V");  // the pulsar has no code
    }
    // A white dwarf primary gives the code "D", and the red zone adds "Fo" after the rock's own
    // "Ga Ba".
    const Scripted dwarf = scripted({rock}, "Type D white dwarf");
    EXPECT_EQ(t5world(dwarf.summary, dwarf.passes, TravelZone::red).stars, "D");
    EXPECT_EQ(t5world(dwarf.summary, dwarf.passes, TravelZone::red).remarks, "Ga Ba Fo");
}

}  // namespace
}  // namespace orrinth
