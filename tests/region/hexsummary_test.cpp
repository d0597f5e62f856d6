// What a map tells of a system: its stars, planets, marks and best world, read
// from the finished records.
#include "region/hexsummary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "cli/clitestutil.h"
#include "flow/systemmaker.h"
#include "maptestutil.h"
#include "region/hexdrawing.h"
#include "region/mapscene.h"
#include "region/systemnote.h"

namespace orrinth {
namespace {

// A body's few values that the summary reads.
struct Body {
    // The defaults describe a mild, dry, airless class K world at 15 C with no life. Cases build
    // bodies by aggregate initialisation, so {48, "Plants"} changes only the temperature and life
    // and keeps the rest.
    int surftemp = 15;
    std::string life = "None";
    std::string hydro = "No Surface Liquids";
    bool air = false;
    int classno = kClassK;
};

// One template fills both planets and moons. It sets only the fields the summary reads and marks
// the record present, so an unfilled slot stays absent.
template <typename Record>
void fill(Record& r, const Body& b) {
    r.present = true;
    r.surftemp = b.surftemp;
    r.life = b.life;
    r.hydro = b.hydro;
    // Slot 0 of gases is left empty, so numgases of 2 counts slots 1 and 2. The air flag swaps
    // oxygen for argon at the same pressure, and that alone decides whether the body is
    // breathable.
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
    // nummoons is one more than the moons given, to cover the skipped slot 1. With no moons it is
    // 1, and neither slot is filled.
    p.nummoons = static_cast<int>(moons.size()) + 1;
    return p;
}

// fill is not called here, so a belt has only its class and none of the surface values a world is
// ranked by.
Planet belt() {
    Planet p;
    p.classno = kClassBelt;
    p.pclass = classletter(kClassBelt);
    return p;
}

// The placeholder at index 0 makes planets one-based: the first planet given lands at
// planetlist[1], and numorbits equals the number given.
StarPass passof(std::vector<Planet> planets) {
    StarPass pass;
    pass.numorbits = static_cast<int>(planets.size());
    pass.planetlist.resize(1);
    for (Planet& p : planets) pass.planetlist.push_back(std::move(p));
    return pass;
}

// Stars are written from index 1 to numstars and index 0 is left alone. Every star is the same G5
// V yellow dwarf, so summaries differ only by planets, geometry and the count of separate systems.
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

// A single star at hex 0101 with seed 1 and one pass. Best-world names therefore read "Sol N",
// with no star letter.
HexSummary onestar(std::vector<Planet> planets) {
    return summarisehex({{1, 1}, 1, "Sol"}, stars(1, 1, 1), {passof(std::move(planets))});
}

TEST(HexSummary, TheBestWorldByItsRank) {
    struct Case {
        const char* why;
        std::vector<Planet> planets;
        const char* best;
    };
    // A 20 C world with intellect-2 life but no breathable air; in the first case it loses to a 10
    // C world that has air.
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
    // Each case pits worlds in orbit order, so "Sol 2" means the later one outranked the first.
    for (const Case& c : cases) {
        const HexSummary hex = onestar(c.planets);
        ASSERT_TRUE(hex.best) << c.why;
        EXPECT_EQ(hex.best->name, c.best) << c.why;
    }
    // An empty system has no best world, and its line prints as a single dash.
    EXPECT_FALSE(onestar({}).best);
    EXPECT_EQ(bestworldline(onestar({})), "-");
}

TEST(HexSummary, CountsAndMarks) {
    // Orbits: a cold giant, a belt, a breathable water world, a cold world with a breathable moon,
    // and another belt.
    const HexSummary hex =
        onestar({planet({-150, "None", "", false, kClassJ}), belt(),
                 planet({20, "Fishes, colony beings", "70% Water", true}),
                 planet({-60}, {Body{10, "Unicellular life", "", true}}), belt()});
    // Planets counts the giant and both rocky worlds but neither belt nor the moon; the giant is
    // also counted in gasgiants.
    EXPECT_EQ(hex.planets, 3);
    EXPECT_EQ(hex.gasgiants, 1);
    EXPECT_EQ(hex.belts, 2);
    // Life takes the most advanced level across planets and moons: the fishes world's complex life
    // outranks the moon's unicellular life.
    EXPECT_EQ(hex.life, (LifeCode{LifeLevel::complex, 0}));
    // Two bodies breathe: the water world and the moon of the fourth orbit.
    EXPECT_EQ(hex.breathable, 2);
    // Numbering skips belts, so the water world in the third orbit is Sol 2. Its line gives the
    // class letter, temperature, hydrography, air, and only the life text before the first comma.
    EXPECT_EQ(bestworldline(hex), "Sol 2 (K): 20 C, 70% Water, breathable, Fishes");
    ASSERT_EQ(hex.stars.size(), 1u);
    // The star's description "Type G5 V Main Sequence Dwarf" is shortened to "G5 V dwarf".
    EXPECT_EQ(hex.stars[0].type, "G5 V dwarf");
}

// The readout lists the planets of each separate system's first star only.
TEST(HexSummary, CloseCompanionsPlanetsAreNotListed) {
    const Body air{15, "Plants", "40% Water", true};
    // geometry 2: A and B close, one separate system; geometry 3: apart, two
    const HexSummary close = summarisehex({{1, 1}, 1, "Duo"}, stars(2, 2, 1),
                                          {passof({planet({-100})}), passof({planet(air)})});
    // In the close pair only the first star's pass counts, so the breathable planet of B is
    // ignored. The cold planet is named without a star letter.
    EXPECT_EQ(close.planets, 1);
    EXPECT_EQ(close.breathable, 0);
    EXPECT_EQ(close.best->name, "Duo 1");  // as the readout names it
    const HexSummary apart = summarisehex({{1, 1}, 1, "Duo"}, stars(2, 3, 2),
                                          {passof({planet({-100})}), passof({planet(air)})});
    // Apart, both passes count, and B's planet carries its star letter as "Duo B 1".
    EXPECT_EQ(apart.planets, 2);
    EXPECT_EQ(apart.breathable, 1);
    EXPECT_EQ(apart.best->name, "Duo B 1");
}

// The texts of a group and all it holds, and the titles of its marks.
void gather(const Group& g, std::vector<std::string>& texts, std::vector<std::string>& marks) {
    // Text shapes are collected at every depth. Titles are taken only from child groups of the
    // note kind, before recursing into them.
    for (const Shape& shape : g.shapes) {
        if (const Text* t = std::get_if<Text>(&shape)) texts.push_back(t->text);
    }
    for (const Group& child : g.children) {
        if (child.kind == GroupKind::note) marks.push_back(child.title);
        gather(child, texts, marks);
    }
}

// A hex's most advanced life to its degree of intellect, as its mark, its
// description, the map's legend and its note name it.
TEST(HexSummary, TheMapAndTheNoteNameTheDegreeOfIntellectTheWorldsHave) {
    // Life texts in the records' style, with the degree as the digit after "Intellect".
    const char* i1 = "Insects, molluscs, trilobites (Intellect 1+), ferns";
    const char* i2 = "Reptiles (Intellect 2+)";
    const char* i3 = "Mammals (Intellect 3+), flowering plants";
    // planets, what the mark and legend say, the note's life (its tag: life/...)
    const struct {
        std::vector<Planet> planets;
        const char* label;
        const char* legend;
        const char* life;
    } cases[] = {
        {{planet({15, i1})},
         "Intellect (I1: Intellect 1+)",
         "Intellect (I1: Intellect 1+)",
         "intellect/1"},
        {{planet({15, i2}, {Body{15, i1}})},
         "Intellect (I2: Intellect 2+)",
         "Intellect (I2: Intellect 2+)",
         "intellect/2"},
        {{planet({15, i1}), planet({80}, {Body{15, i3}})},
         "Intellect (I3: Intellect 3+)",
         "Intellect (I3: Intellect 3+)",
         "intellect/3"},
        {{planet({15, "Fishes, colony beings"})}, "Complex life", "Intellect", "complex"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const std::vector<StarPass> passes = {passof(c.planets)};
        const StarSystem sys = stars(1, 1, 1);
        const HexSummary hex = summarisehex({{1, 1}, 1, "Sol"}, sys, passes);

        std::vector<std::string> texts, marks;
        // The hex is drawn at offset {0, 0} on a subsector map. Its mark title and its "Most
        // advanced life" fact must each appear exactly once.
        const Group drawn = hexgroup(hex, {0, 0}, MapSize::subsector, {});
        gather(drawn, texts, marks);
        EXPECT_EQ(std::ranges::count(marks, c.label), 1);
        EXPECT_EQ(std::ranges::count(drawn.facts, std::string("Most advanced life: ") + c.label),
                  1);

        const std::vector<HexSummary> hexes = {hex};
        // A one-hex subsector scene, so its legend lists only what this hex needs.
        const Scene map = mapscene({{MapSize::subsector, 1, Density::standard, {}}, {}, hexes, {}});
        std::vector<std::string> legend, intellect;
        for (const Group& g : map.groups) {
            if (g.kind == GroupKind::legend) gather(g, legend, marks);
        }
        for (const std::string& t : legend) {
            // Only legend texts starting with "Intellect" are kept. Even the complex-life case
            // expects exactly one, the plain "Intellect".
            if (t.starts_with("Intellect")) intellect.push_back(t);
        }
        EXPECT_EQ(intellect, std::vector<std::string>{c.legend});

        std::string note;
        const std::array<std::string, 4> labels = {"Sol", "N/A", "N/A", "N/A"};
        // The note must give the life degree both as its life field and as the tail of its
        // orrinth/life tag.
        appendsystemnote(note, hex, NoteOrigin{.seed = 1}, {"Sol", sys, passes, labels}, "Sol.svg");
        EXPECT_NE(note.find(std::string("\nlife: \"") + c.life + "\"\n"), std::string::npos);
        EXPECT_NE(
            note.find(std::string("tags: [\"orrinth/system\", \"orrinth/life/") + c.life + "\""),
            std::string::npos)
            << note.substr(0, 400);
    }
}

// The sector of seed 7, its worlds of intellect 1+ and 2+ only: each hex's
// description names a degree its records hold, and the legend each degree
// drawn, and nothing says 3+.
TEST(HexSummary, SeedSevensSectorNamesTheDegreesItsWorldsHave) {
    // The argument list ends at "--format", so the same arguments serve both the SVG and the JSON
    // run once a format is appended or swapped.
    const std::vector<std::string> map = {"--map", "sector", "--seed", "7", "--format"};
    std::vector<std::string> args = map;
    args.emplace_back("svg");
    const std::string svg = test::mapof(args);
    args.back() = "json";
    std::map<std::string, std::string> records;  // by hex, from {"hex":"0101",...
    for (const std::string& line : test::lines(test::mapof(args)))
        records[line.substr(8, 4)] = line;
    constexpr std::string_view kDesc = "<desc>Hex ";
    constexpr std::string_view kLife = "Most advanced life: Intellect (I";
    std::set<char> drawn;
    // Each <desc> in turn is found by searching again from one past the last match.
    for (std::size_t at = svg.find(kDesc); at != std::string::npos; at = svg.find(kDesc, at + 1)) {
        const std::string hex = svg.substr(at + kDesc.size(), 4);
        const std::string desc = svg.substr(at, svg.find("</desc>", at) - at);
        const std::size_t life = desc.find(kLife);
        if (life == std::string::npos) continue;
        // The degree is the character right after "(I"; for "Intellect (I2: ..." it is '2'.
        const char degree = desc[life + kLife.size()];
        drawn.insert(degree);
        EXPECT_NE(desc.find(std::string(kLife) + degree + ": Intellect " + degree + "+)"),
                  std::string::npos)
            << desc;
        // The hex's JSON record must name the same degree its picture describes.
        EXPECT_NE(records[hex].find(std::string("(Intellect ") + degree + "+)"), std::string::npos)
            << hex;
    }
    // Seed 7's sector holds worlds of degrees 1 and 2 only.
    EXPECT_EQ(drawn, (std::set<char>{'1', '2'}));
    for (const char d : {'1', '2', '3'}) {
        const std::string line =
            std::string(">Intellect (I") + d + ": Intellect " + d + "+)</text>";
        EXPECT_EQ(svg.find(line) != std::string::npos, drawn.contains(d)) << line;
    }
    EXPECT_EQ(svg.find("3+"), std::string::npos);
}

// Advancing one character after each match counts overlapping occurrences too.
int occurrences(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// Every hex of a map against the text readout orrinth-gen writes for its seed
// and name: the same planets, belts, giants, life, and a best world it lists.
TEST(HexSummary, AgreesWithTheReadout) {
    SystemMaker maker(RegionFlags{true, false, true});
    for (const HexSite& site : occupiedhexes(11, MapSize::subsector, Density::dense)) {
        SCOPED_TRACE(hexcode(site.hex));
        const Generation& g = maker.make(site.seed, site.name);
        const HexSummary hex = summarisehex(site, g.sys, g.passes);
        // The same seed and name are passed to orrinth-gen, whose text readout is the reference
        // for every count below.
        const GenRun run =
            gen({"--seed", std::to_string(site.seed), "--name", site.name, "--core", "--nova"});
        ASSERT_EQ(run.status, 0);
        const std::string& text = run.out;
        EXPECT_EQ(hex.planets, occurrences(text, "Planet Name: "));
        EXPECT_EQ(hex.belts, occurrences(text, "Asteroid Belt in orbit of "));
        // Giants are classes J and T. The trailing CRLF stops a match on any longer class text
        // that starts with those letters.
        EXPECT_EQ(hex.gasgiants, occurrences(text, "Planetary Class: J\r\n") +
                                     occurrences(text, "Planetary Class: T\r\n"));
        LifeCode life;
        for (std::size_t at = text.find("\nLife: "); at != std::string::npos;
             at = text.find("\nLife: ", at + 1)) {
            // 7 is the length of "\nLife: ", so from is where the life text begins; it runs to the
            // CR of the CRLF line end.
            const std::size_t from = at + 7;
            // Each Life line is coded and the highest code kept, starting from a default LifeCode.
            life = std::max(life, lifecode(text.substr(from, text.find('\r', from) - from)));
        }
        EXPECT_EQ(hex.life, life);
        // Hexes without a best world skip the name check.
        if (!hex.best) continue;
        std::string name = hex.best->name;
        // The summary names moons "Sol 1 moon 1", while the readout writes " Moon Number: ".
        // Replacing the six characters of " moon " makes the two comparable.
        if (const std::size_t m = name.find(" moon "); m != std::string::npos)
            name.replace(m, 6, " Moon Number: ");
        EXPECT_NE(text.find(name + "\r\n"), std::string::npos) << name;
    }
}

}  // namespace
}  // namespace orrinth
