// What a map tells of a system: its stars, planets, marks and best world, read
// from the finished records.
#include "region/hexsummary.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "cli/clitestutil.h"
#include "mapfile/hexmaker.h"

namespace orrinth {
namespace {

// A body's few values that the summary reads.
struct Body {
    int surftemp = 15;
    std::string life = "None";
    std::string hydro = "No Surface Liquids";
    bool air = false;
    int classno = kClassK;
};

template <typename Record>
void fill(Record& r, const Body& b) {
    r.present = true;
    r.surftemp = b.surftemp;
    r.life = b.life;
    r.hydro = b.hydro;
    r.gases = {{}, {"Nitrogen", 78}, {b.air ? "Oxygen" : "Argon", 21}};
    r.numgases = 2;
    r.pressure = 1000;  // oxygen at 210 millibars
}

Planet planet(const Body& b, std::vector<Body> moons = {}) {
    Planet p;
    fill(p, b);
    p.classno = b.classno;
    p.pclass = classletter(b.classno);
    p.moons.resize(moons.size() + 2);  // moon 1 is not there: numbering skips it
    for (std::size_t j = 0; j < moons.size(); ++j) fill(p.moons[j + 2], moons[j]);
    p.nummoons = static_cast<int>(moons.size()) + 1;
    return p;
}

Planet belt() {
    Planet p;
    p.classno = kClassBelt;
    p.pclass = classletter(kClassBelt);
    return p;
}

StarPass passof(std::vector<Planet> planets) {
    StarPass pass;
    pass.numorbits = static_cast<int>(planets.size());
    pass.planetlist.resize(1);
    for (Planet& p : planets) pass.planetlist.push_back(std::move(p));
    return pass;
}

StarSystem stars(int numstars, int geometry, int numsystems) {
    StarSystem sys;
    sys.numstars = numstars;
    sys.geometry = geometry;
    sys.numsystems = numsystems;
    for (int k = 1; k <= numstars; ++k) {
        starrec& star = sys.stars[static_cast<std::size_t>(k)];
        star.desc = "Type G5 V Main Sequence Dwarf";
        star.colour = "Yellow";
        star.startype = kStarG;
    }
    return sys;
}

HexSummary onestar(std::vector<Planet> planets) {
    return summarisehex({{1, 1}, 1, "Sol"}, stars(1, 1, 1), {passof(std::move(planets))});
}

TEST(HexSummary, TheBestWorldByItsRank) {
    struct Case {
        const char* why;
        std::vector<Planet> planets;
        const char* best;
    };
    const Body reptiles{20, "Reptiles (Intellect 2+)"};
    const Case cases[] = {
        {"air beats intellect", {planet(reptiles), planet({10, "None", "", true})}, "Sol 2"},
        {"life beats a mild surface", {planet({15}), planet({48, "Plants"})}, "Sol 2"},
        {"a surface beats frozen water",
         {planet({-273, "None", "5% Water"}), planet({30})},
         "Sol 2"},
        {"water beats a dry surface", {planet({20}), planet({40, "None", "30% Water"})}, "Sol 2"},
        {"nearer 15 C wins", {planet({-10}), planet({25})}, "Sol 2"},
        {"a giant has no surface",
         {planet({15, "None", "", false, kClassJ}), planet({44})},
         "Sol 2"},
        {"a moon counts, numbered as the readout",
         {planet({80}, {Body{15, "None", "", true}})},
         "Sol 1 moon 1"},
        {"a belt is no world", {belt(), planet({-200})}, "Sol 1"},
        {"a tie goes to the first", {planet({20}), planet({20})}, "Sol 1"},
    };
    for (const Case& c : cases) {
        const HexSummary hex = onestar(c.planets);
        ASSERT_TRUE(hex.best) << c.why;
        EXPECT_EQ(hex.best->name, c.best) << c.why;
    }
    EXPECT_FALSE(onestar({}).best);
    EXPECT_EQ(bestworldline(onestar({})), "-");
}

TEST(HexSummary, CountsAndMarks) {
    const HexSummary hex =
        onestar({planet({-150, "None", "", false, kClassJ}), belt(),
                 planet({20, "Fishes, colony beings", "70% Water", true}),
                 planet({-60}, {Body{10, "Unicellular life", "", true}}), belt()});
    EXPECT_EQ(hex.planets, 3);
    EXPECT_EQ(hex.gasgiants, 1);
    EXPECT_EQ(hex.belts, 2);
    EXPECT_EQ(hex.life, LifeLevel::Complex);
    EXPECT_EQ(hex.breathable, 2);
    EXPECT_EQ(bestworldline(hex), "Sol 2 (K): 20 C, 70% Water, breathable, Fishes");
    ASSERT_EQ(hex.stars.size(), 1u);
    EXPECT_EQ(hex.stars[0].type, "G5 V dwarf");
}

// The readout lists the planets of each separate system's first star only.
TEST(HexSummary, CloseCompanionsPlanetsAreNotListed) {
    const Body air{15, "Plants", "40% Water", true};
    // geometry 2: A and B close, one separate system; geometry 3: apart, two
    const HexSummary close = summarisehex({{1, 1}, 1, "Duo"}, stars(2, 2, 1),
                                          {passof({planet({-100})}), passof({planet(air)})});
    EXPECT_EQ(close.planets, 1);
    EXPECT_EQ(close.breathable, 0);
    EXPECT_EQ(close.best->name, "Duo 1");  // as the readout names it
    const HexSummary apart = summarisehex({{1, 1}, 1, "Duo"}, stars(2, 3, 2),
                                          {passof({planet({-100})}), passof({planet(air)})});
    EXPECT_EQ(apart.planets, 2);
    EXPECT_EQ(apart.breathable, 1);
    EXPECT_EQ(apart.best->name, "Duo B 1");
}

int occurrences(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// Every hex of a map against the text readout orrinth-gen writes for its seed
// and name: the same planets, belts, giants, life, and a best world it lists.
TEST(HexSummary, AgreesWithTheReadout) {
    HexMaker maker({true, false, true});
    for (const HexSite& site : occupiedhexes(11, MapSize::Subsector, Density::Dense)) {
        SCOPED_TRACE(hexcode(site.hex));
        const Generation& g = maker.make(site);
        const HexSummary hex = summarisehex(site, g.sys, g.passes);
        const GenRun run =
            gen({"--seed", std::to_string(site.seed), "--name", site.name, "--core", "--nova"});
        ASSERT_EQ(run.status, 0);
        const std::string& text = run.out;
        EXPECT_EQ(hex.planets, occurrences(text, "Planet Name: "));
        EXPECT_EQ(hex.belts, occurrences(text, "Asteroid Belt in orbit of "));
        EXPECT_EQ(hex.gasgiants, occurrences(text, "Planetary Class: J\r\n") +
                                     occurrences(text, "Planetary Class: T\r\n"));
        LifeLevel life = LifeLevel::None;
        for (std::size_t at = text.find("\nLife: "); at != std::string::npos;
             at = text.find("\nLife: ", at + 1)) {
            const std::size_t from = at + 7;
            life = std::max(life, lifelevel(text.substr(from, text.find('\r', from) - from)));
        }
        EXPECT_EQ(hex.life, life);
        if (!hex.best) continue;
        std::string name = hex.best->name;
        if (const std::size_t m = name.find(" moon "); m != std::string::npos)
            name.replace(m, 6, " Moon Number: ");
        EXPECT_NE(text.find(name + "\r\n"), std::string::npos) << name;
    }
}

}  // namespace
}  // namespace orrinth
