#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "systemfile/fieldreader.h"
#include "systemfile/systemfields.h"
#include "systemfile/systemread.h"
#include "systemfile/systemsave.h"

namespace orrinth {
namespace {

using Json = nlohmann::json;

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool endswith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// One saved desktop file of each format written so far, as that version saved
// it: a person's notes typed into the boxes, a "Continue" pressed twice.
struct FormatFixture {
    int format;
    const char* file;
    std::uint64_t seed;
    std::uint64_t again;
    const char* starname;
    RegionFlags flags;
    const char* stellarend;  // the stellar box as edited ends so
    const char* box1;        // the first planet box as edited
    const char* box2end;
};

// clang-format off
constexpr FormatFixture kFormatFixtures[] = {
    {1, "saved-format1.json", 653, 2, "Vessel's Reach", {true, false, true},
     "\r\n\r\nSurveyed by the Ardent, third pass",
     "Outpost on the second moon\r\nfuel: \"cheap\"\tsupply \\ weekly\r\n",
     "\r\nnot yet visited (\xC3\xBCn\xC3\xAF\x63ode)"},
};
// clang-format on

TEST(SavedFormats, EveryFormatsFileOpensWithItsSeedAndTexts) {
    for (const FormatFixture& f : kFormatFixtures) {
        SCOPED_TRACE(f.file);
        const std::string path = std::string(ORRINTH_FIXTURES_DIR "/") + f.file;
        const std::string file = contents(path);
        ASSERT_EQ(Json::parse(file).at("format"), f.format);
        const SystemRead read = readsystemfile(path);
        ASSERT_TRUE(read.system) << read.error;
        const Generation& g = read.system->generation;
        ASSERT_TRUE(g.origin);
        EXPECT_EQ(g.origin->seed, f.seed);
        EXPECT_EQ(g.origin->again, f.again);
        EXPECT_EQ(g.starname, f.starname);
        EXPECT_EQ(g.flags, f.flags);
        const ResultsTexts& shown = read.system->texts;
        EXPECT_TRUE(endswith(shown.systemdetails, f.stellarend));
        EXPECT_EQ(shown.boxes[0], f.box1);
        EXPECT_TRUE(endswith(shown.boxes[1], f.box2end));
        // The texts as generated stay apart from the notes.
        EXPECT_FALSE(endswith(g.texts.systemdetails, f.stellarend));
        EXPECT_NE(g.texts.boxes[0], f.box1);
        EXPECT_EQ(g.texts.labels, shown.labels);
        // A file of the format this version writes is written back byte for byte.
        if (f.format == kSystemFormat) {
            EXPECT_EQ(savedsystemfile(g, shown), file);
        }
    }
}

// A record of a later format than the first, for the reader alone: a beacon
// gained `lit` in format 2; a file of format 1 means a lit one.
struct Beacon {
    std::string call;
    bool lit = true;
};
struct Harbor {
    std::string name;
    int docks = 3;  // format 2 too: the three every harbour had before
    std::vector<Beacon> beacons;
    int numbeacons = 0;
};

template <RecordOf<Beacon> B, typename Visitor>
void describe(B& b, Visitor& v) {
    v.text(1, "call", b.call);
    v.flag(2, "lit", b.lit);
}
template <RecordOf<Harbor> H, typename Visitor>
void describe(H& h, Visitor& v) {
    v.text(1, "name", h.name);
    v.whole(2, "docks", h.docks, 0, 99);
    v.list(1, "beacons", h.beacons, "numbeacons", h.numbeacons);
    v.whole(1, "numbeacons", h.numbeacons, 0);
}

TEST(SavedFormats, AFieldNewerThanTheFileTakesItsDefault) {
    struct Case {
        int format;
        const char* json;
        int docks;
        bool lit;
        const char* error;
    };
    const char* full =
        R"({"name":"Kell","docks":8,"beacons":[{"call":"K1","lit":false}],"numbeacons":1})";
    const char* first = R"({"name":"Kell","beacons":[{"call":"K1"}],"numbeacons":1})";
    const Case cases[] = {
        {1, first, 3, true, ""},
        // Written by a later version, or by hand: a format 1 file does not have them.
        {1, full, 3, true, ""},
        {2, full, 8, false, ""},
        {2, first, 0, false, "the field docks is missing"},
        {2, R"({"name":"Kell","docks":8,"beacons":[{"call":"K1"}],"numbeacons":1})", 0, false,
         "the field beacons[1].lit is missing"},
        {1, R"({"docks":8,"beacons":[],"numbeacons":0})", 0, false, "the field name is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.format) + " " + c.json);
        Harbor h;
        const std::string error = fieldread::readrecord(Json::parse(c.json), c.format, h);
        EXPECT_EQ(error, c.error);
        if (!error.empty()) continue;
        EXPECT_EQ(h.name, "Kell");
        EXPECT_EQ(h.docks, c.docks);
        ASSERT_EQ(h.numbeacons, 1);
        ASSERT_EQ(h.beacons.size(), 2u);
        EXPECT_EQ(h.beacons[1].call, "K1");
        EXPECT_EQ(h.beacons[1].lit, c.lit);
    }
}

// The shell's member names in the order its description lists them.
struct ShellNames {
    std::vector<std::string> names;
    template <typename... Rest>
    void add(int, const char* name, Rest&&...) {
        names.emplace_back(name);
    }
    template <typename... Rest>
    void format(Rest&&... r) {
        add(r...);
    }
    template <typename... Rest>
    void seed(Rest&&... r) {
        add(r...);
    }
    template <typename... Rest>
    void again(Rest&&... r) {
        add(r...);
    }
    template <typename... Rest>
    void name(Rest&&... r) {
        add(r...);
    }
    void regionflags(int, const RegionFlags&) {
        for (const RegionFlagNames& row : kRegionFlags) names.emplace_back(row.key);
    }
    template <typename... Rest>
    void flag(Rest&&... r) {
        add(r...);
    }
    template <typename... Rest>
    void whole(Rest&&... r) {
        add(r...);
    }
    template <typename... Rest>
    void geometry(Rest&&... r) {
        add(r...);
    }
    template <typename... Rest>
    void separations(Rest&&... r) {
        add(r...);
    }
    template <typename... Rest>
    void cloud(Rest&&... r) {
        add(r...);
    }
    template <typename... Rest>
    void text(Rest&&... r) {
        add(r...);
    }
    template <typename... Rest>
    void texts(Rest&&... r) {
        add(r...);
    }
    template <typename... Rest>
    void stars(Rest&&... r) {
        add(r...);
    }
    template <typename... Rest>
    void box(Rest&&... r) {
        add(r...);
    }
    template <typename... Rest>
    void boxes(Rest&&... r) {
        add(r...);
    }
    template <typename... Rest>
    void generated(Rest&&... r) {
        add(r...);
    }
};

// The saved file holds exactly the members the description lists, in its
// order, and every one but those a file may leave out is one the reader
// needs: a member a writer or the reader passed by would show here.
TEST(SavedFormats, TheShellDescriptionIsTheSavedFilesMembers) {
    const std::string file = contents(ORRINTH_FIXTURES_DIR "/saved-format1.json");
    const Json saved = Json::parse(file);
    const SystemRead read = parsesystem(file);
    ASSERT_TRUE(read.system) << read.error;
    ShellNames shell;
    describe(ConstSystemFields{read.system->generation, read.system->texts}, shell);
    std::vector<std::string> keys;
    const nlohmann::ordered_json ordered = nlohmann::ordered_json::parse(file);
    for (const auto& [key, value] : ordered.items()) keys.push_back(key);
    EXPECT_EQ(keys, shell.names);

    const std::vector<std::string> optional{"format", "seed", "continue", "generated"};
    for (const std::string& name : shell.names) {
        SCOPED_TRACE(name);
        Json without = saved;
        without.erase(name);
        const SystemRead cut = parsesystem(without.dump());
        const bool needed = std::find(optional.begin(), optional.end(), name) == optional.end();
        EXPECT_EQ(cut.error, needed ? "the field " + name + " is missing" : "");
    }
}

}  // namespace
}  // namespace orrinth
