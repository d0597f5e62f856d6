/*
 * Checks that orrinth-gen's JSON output holds, key by key and in key order, what an in-process
 * generate() call with the same seed and flags produces, and that the writer and the reader share
 * one star-name limit. The first test runs the program through gen(), parses its standard output,
 * and walks it beside the Generation it rebuilds. The records index stars, slots, moons and gases
 * from 1, while the JSON arrays start at 0, so every comparison shifts by one. The second test
 * round-trips a name through parsesystem() and then edits the parsed file to test the reader on
 * its own.
 */
#include "systemfile/systemjson.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clitestutil.h"
#include "core/namelimit.h"
#include "flow/generation.h"
#include "readout/terraintext.h"
#include "systemfile/systemread.h"

namespace orrinth {
namespace {

using json = nlohmann::ordered_json;

// Collects the keys in document order; ordered_json keeps insertion order, so comparing with a
// vector checks both which keys were written and their order.
std::vector<std::string> keys(const json& object) {
    std::vector<std::string> out;
    for (const auto& item : object.items()) out.push_back(item.key());
    return out;
}

// Gas g of the record sits at j[g - 1]. A negative count expects an empty array, and the loop then
// never runs; ASSERT stops before indexing past a short array.
void expectgases(const json& j, const std::vector<atmos>& gases, int numgases) {
    ASSERT_EQ(j.size(), static_cast<std::size_t>(std::max(numgases, 0)));
    for (int g = 1; g <= numgases; ++g) {
        EXPECT_EQ(j[g - 1]["gas"], gases[g].gas);
        EXPECT_EQ(j[g - 1]["percent"], static_cast<double>(gases[g].percent));
    }
}

// The key list is checked in full and in order, but only a sample of the values is compared one by
// one.
void expectslot(const json& j, const Planet& p) {
    EXPECT_EQ(keys(j), (std::vector<std::string>{
                           "orbdist",    "present",  "basetemp", "pclass",   "zone",     "classno",
                           "year",       "mass",     "jtype",    "density",  "diameter", "gravity",
                           "moons",      "day",      "nummoons", "ringed",   "tilt",     "gases",
                           "pressclass", "numgases", "pressure", "surftemp", "hydro",    "tectonic",
                           "terrain",    "life"}));
    EXPECT_EQ(j["orbdist"], static_cast<double>(p.orbdist));
    EXPECT_EQ(j["present"], p.present);
    EXPECT_EQ(j["pclass"], p.pclass);
    EXPECT_EQ(j["classno"], p.classno);
    EXPECT_EQ(j["year"], static_cast<double>(p.year));
    EXPECT_EQ(j["density"], static_cast<double>(p.density));
    EXPECT_EQ(j["surftemp"], p.surftemp);
    EXPECT_EQ(j["life"], p.life);
    expectgases(j["gases"], p.gases, p.numgases);
    // Asserted first so the moon loop below never reads past the end of the JSON array.
    ASSERT_EQ(j["moons"].size(), static_cast<std::size_t>(p.nummoons));
    for (int m = 1; m <= p.nummoons; ++m) {
        const json& jm = j["moons"][m - 1];
        const moon& pm = p.moons[m];
        EXPECT_EQ(keys(jm), (std::vector<std::string>{
                                "mclass",   "present",  "classno",    "orbradii", "mass",
                                "density",  "diameter", "gravity",    "day",      "heated",
                                "tilt",     "gases",    "pressclass", "numgases", "pressure",
                                "surftemp", "hydro",    "tectonic",   "terrain",  "life"}));
        EXPECT_EQ(jm["mclass"], pm.mclass);
        EXPECT_EQ(jm["present"], pm.present);
        EXPECT_EQ(jm["orbradii"], pm.orbradii);
        EXPECT_EQ(jm["mass"], static_cast<double>(pm.mass));
        // The terrain is written as its moon text, not as the stored value.
        EXPECT_EQ(jm["terrain"], terraintext(pm.terrain, BodyKind::moon));
        expectgases(jm["gases"], pm.gases, pm.numgases);
    }
}

TEST(SystemJson, HoldsTheDataOfTheGeneration) {
    const std::vector<std::string> systemkeys = {
        "seed",       "starname", "coreregion",  "darkregion", "nearnova",  "numstars",
        "numsystems", "geometry", "separations", "nebula",     "oortcloud", "systemtype",
        "systypebox", "sysboxes", "stars",       "stellar",    "boxes"};
    const std::vector<std::string> starkeys = {
        "desc",      "colour",      "startype",  "age",        "limits",
        "mass",      "bright",      "details",   "noplanets",  "numorbits",
        "planetmod", "planetcount", "oortcloud", "planettext", "slots"};
    // Pair names in the order the JSON lists them; a system with n stars writes the first
    // pairsof[n] of them.
    const char* const pairs[] = {"AB", "BC", "AC", "AD", "BD", "CD"};
    // Indexed by star count, for example 3 stars give 3 pairs (AB, BC, AC) and 4 stars give all 6.
    const std::size_t pairsof[] = {0, 0, 1, 3, 6};  // existing pairs by star count

    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        const GenRun run = gen({"--seed", std::to_string(seed), "--nova", "--format", "json"});
        ASSERT_EQ(run.status, 0);
        const json j = json::parse(run.out);

        // Only the third flag is set, matching the --nova run, as the nearnova and coreregion
        // checks below expect.
        const Generation g = generate({seed, 0, std::nullopt, {false, false, true}, {}});
        const StarSystem& sys = g.sys;
        const ResultsTexts& texts = g.texts;

        SCOPED_TRACE("seed " + std::to_string(seed));
        EXPECT_EQ(keys(j), systemkeys);
        EXPECT_EQ(j["seed"], seed);
        EXPECT_EQ(j["starname"], g.starname);
        EXPECT_EQ(j["nearnova"], true);
        EXPECT_EQ(j["coreregion"], false);
        EXPECT_EQ(j["geometry"], sys.geometry);
        EXPECT_EQ(j["numsystems"], sys.numsystems);
        EXPECT_EQ(j["oortcloud"], oortcloudtext(sys.oortcloud));
        EXPECT_EQ(j["systemtype"], sys.systemtype);
        EXPECT_EQ(j["systypebox"], g.summary.systype);
        EXPECT_EQ(j["sysboxes"], json(g.summary.sys));

        // A star count outside 0 to 4 would index past pairsof.
        const auto npairs = pairsof[static_cast<std::size_t>(sys.numstars)];
        EXPECT_EQ(keys(j["separations"]),
                  std::vector<std::string>(std::begin(pairs), std::begin(pairs) + npairs));
        // Only the AB distance is compared, and only when the system has any pair.
        if (npairs > 0) {
            EXPECT_EQ(j["separations"]["AB"], sys.separation(StarPair::AB));
        }

        ASSERT_EQ(j["stars"].size(), static_cast<std::size_t>(sys.numstars));
        // sys.stars and g.planettexts are read from index 1, g.passes from index 0, all for the
        // same star k.
        for (std::size_t k = 1; k <= j["stars"].size(); ++k) {
            const json& js = j["stars"][k - 1];
            const starrec& star = sys.stars[k];
            const StarPass& pass = g.passes[k - 1];
            EXPECT_EQ(keys(js), starkeys);
            EXPECT_EQ(js["desc"], star.desc);
            EXPECT_EQ(js["age"], star.age);
            // The stored limits start with an unused entry 0, so the JSON array holds the rest.
            EXPECT_EQ(js["limits"],
                      json(std::vector<double>(star.limits.begin() + 1, star.limits.end())));
            EXPECT_EQ(js["bright"], star.bright);
            EXPECT_EQ(js["noplanets"], star.noplanets);
            EXPECT_EQ(js["numorbits"], pass.numorbits);
            EXPECT_EQ(js["planetmod"], pass.planetmod);
            EXPECT_EQ(js["planetcount"], pass.planetcount);
            EXPECT_EQ(js["oortcloud"], oortcloudtext(pass.oortcloud));
            EXPECT_EQ(js["planettext"], g.planettexts[k]);
            // Every slot up to numorbits is written, absent ones included, each with its present
            // flag.
            ASSERT_EQ(js["slots"].size(), static_cast<std::size_t>(pass.numorbits));
            for (int i = 1; i <= pass.numorbits; ++i)
                expectslot(js["slots"][i - 1], pass.planetlist[i]);
        }

        EXPECT_EQ(j["stellar"], (json{{"label", texts.label1}, {"text", texts.systemdetails}}));
        ASSERT_EQ(j["boxes"].size(), 4U);
        // Each of the four boxes pairs its label with its text, in the order of texts.labels.
        for (std::size_t n = 0; n < 4; ++n) {
            EXPECT_EQ(j["boxes"][n], (json{{"label", texts.labels[n]}, {"text", texts.boxes[n]}}));
        }
    }
}

// One name limit for both programs: orrinth-gen writes a name at it, of
// four-byte characters (the longest in bytes) into a system of 117 bodies that
// each name it, and the reader opens it; one past it both refuse.
TEST(SystemJson, ANameAtTheLimitOpensAndOnePastItIsRefusedByBoth) {
    std::string name;
    // Every character takes the most bytes UTF-8 allows, so a limit counted in bytes would refuse
    // this name.
    for (std::size_t i = 0; i < kMaxNameChars; ++i) name += "\xF0\x9F\x8C\x9F";
    const std::vector<std::string> args = {"--seed", "180", "--core", "--nova", "--format", "json"};
    const auto run = [&](const std::string& withname) {
        std::vector<std::string> all = args;
        all.insert(all.end(), {"--name", withname});
        return gen(all);
    };
    const GenRun written = run(name);
    ASSERT_EQ(written.status, 0) << written.err;
    const SystemRead read = parsesystem(written.out);
    ASSERT_TRUE(read.system) << read.error;
    // The reader must return the name byte for byte.
    EXPECT_EQ(read.system->generation.starname, name);

    // A single ASCII character makes it one character past the limit; both messages below state
    // the limit as 1024, so they assume that value of kMaxNameChars.
    const std::string past = name + "x";
    const GenRun refused = run(past);
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err,
              "orrinth-gen: --name is 1025 characters long; a star name has at most 1024\n");
    // The file the program wrote is changed in place, so the reader's own check is tested without
    // the generator's refusal in the way.
    json file = json::parse(written.out);
    file["starname"] = past;
    EXPECT_EQ(parsesystem(file.dump()).error,
              "the star name is 1025 characters long; a star name has at most 1024");
}

}  // namespace
}  // namespace orrinth
