#include "systemfile/systemread.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <functional>
#include <string>

#include "core/namelimit.h"
#include "flow/generationdiff.h"
#include "systemfile/systemjson.h"
#include "systemfile/systemsave.h"

namespace orrinth {
namespace {

using Json = nlohmann::json;

// A whole generation for a seed, with every box typed into, as a person leaves
// it: some pressed "Continue" again, some came from a version that rolled on the
// clock and kept no seed.
struct Typed {
    explicit Typed(std::uint64_t seed)
        : generation(generate({seed,
                               seed % 3,
                               "Teegarden " + std::to_string(seed),
                               {seed % 2 == 0, seed % 3 == 0, seed % 5 == 0},
                               {}})) {
        if (seed % 4 == 0) generation.origin.reset();
        edited = generation.texts;
        edited.systemdetails += "Surveyed\r\nby the Ardent";
        for (std::size_t n = 0; n < 4; ++n) edited.boxes[n] = "note " + std::to_string(n) + "\r\n";
        edited.boxes[1] += "tab\there, \"quotes\", \\ and ünïcode";
    }
    std::string file() const { return savedsystemfile(generation, edited); }

    Generation generation;
    ResultsTexts edited;
};

// What a file keeps of a generation: every field the records' descriptions
// give, as JSON holds it (ReadersView), but for two values no file holds:
// whether the name was rolled on the seed's dice (an opener tells it from the
// name) and the "no planets" of the last star rolled, which the stellar roll
// leaves in the system as working state (each star keeps its own).
Generation askept(Generation g) {
    g = readersview(std::move(g), true);
    if (g.origin) g.origin->namerolled = false;
    g.sys.noplanets = false;
    return g;
}

TEST(SystemRead, EverySavedSystemComesBackFieldForField) {
    int seedless = 0;
    int continued = 0;
    for (std::uint64_t seed = 1; seed <= 80; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Typed t(seed);
        const std::string file = t.file();
        const SystemRead read = parsesystem(file);
        ASSERT_TRUE(read.system) << read.error;
        EXPECT_EQ(differences(read.system->generation, askept(t.generation)), Parts{});
        EXPECT_TRUE(read.system->texts == t.edited);
        seedless += !read.system->generation.origin;
        continued += read.system->generation.origin && read.system->generation.origin->again > 0;

        // Read back, it writes the same file again.
        EXPECT_EQ(savedsystemfile(read.system->generation, read.system->texts), file);

        // The generator's line, streamed, gives the same back, its texts as
        // generated; it writes seed 0 for a generation without one.
        std::string line;
        appendsystemjson(line, t.generation);
        const SystemRead streamed = parsesystem(line);
        ASSERT_TRUE(streamed.system) << streamed.error;
        Generation kept = askept(t.generation);
        if (!kept.origin) kept.origin = SystemSeed{};
        EXPECT_EQ(differences(streamed.system->generation, kept), Parts{});
        EXPECT_TRUE(streamed.system->texts == t.generation.texts);
    }
    EXPECT_EQ(seedless, 20);
    EXPECT_GT(continued, 20);
}

TEST(SystemRead, AGeneratorLineOpensWithItsSeedAndItsTextsAsGenerated) {
    Generation g = Typed(31).generation;
    g.origin = SystemSeed{987654321, 0, false};
    const std::string line = jsonline(systemjson(g, g.texts));
    // A file of several lines: the first is the one read.
    const SystemRead read = parsesystem(line + "\n" + jsonline(Json{{"x", 1}}) + "\nnot json\n");
    ASSERT_TRUE(read.system) << read.error;
    ASSERT_TRUE(read.system->generation.origin);
    EXPECT_EQ(read.system->generation.origin->seed, 987654321u);
    EXPECT_TRUE(read.system->texts == g.texts);
    EXPECT_TRUE(read.system->generation.texts == g.texts);
    EXPECT_EQ(jsonline(systemjson(read.system->generation, read.system->texts)), line);

    std::ifstream fixture(ORRINTH_FIXTURES_DIR "/seed1.jsonl", std::ios::binary);
    std::string first;
    ASSERT_TRUE(std::getline(fixture, first));
    const SystemRead golden = readsystemfile(ORRINTH_FIXTURES_DIR "/seed1.jsonl");
    ASSERT_TRUE(golden.system) << golden.error;
    ASSERT_TRUE(golden.system->generation.origin);
    EXPECT_EQ(golden.system->generation.origin->seed, 1u);
    EXPECT_EQ(jsonline(systemjson(golden.system->generation, golden.system->texts)), first);
}

// A valid saved system, changed by one edit.
std::string edited(const std::function<void(Json&)>& edit) {
    Json j = Json::parse(Typed(48).file());  // four stars, moons and gases
    edit(j);
    return j.dump();
}

Json& firstslotwith(Json& j, const char* list) {
    for (Json& star : j["stars"])
        for (Json& slot : star["slots"])
            if (!slot[list].empty()) return slot;
    throw std::logic_error("no slot with a filled list");
}

// A list of `count` zeros.
std::string manyvalues(int count) {
    std::string text = "[0";
    for (int i = 1; i < count; ++i) text += ",0";
    return text + "]";
}

Json& firststarwithslots(Json& j) {
    for (Json& star : j["stars"])
        if (!star["slots"].empty()) return star;
    throw std::logic_error("no star with slots");
}

// `count` copies of the list's first entry; its count field says so.
std::function<void(Json&)> grown(const char* list, const char* countkey, int count) {
    return [=](Json& j) {
        Json& owner = std::string(list) == "slots" ? firststarwithslots(j) : firstslotwith(j, list);
        const Json entry = owner[list][0];
        owner[list] = Json::array();
        for (int i = 0; i < count; ++i) owner[list].push_back(entry);
        owner[countkey] = count;
    };
}

// The first box's text, as typed.
std::function<void(Json&)> boxtext(std::string text) {
    return [text = std::move(text)](Json& j) { j["boxes"][0]["text"] = text; };
}

// `count` lines of `line`, each ended by CRLF as the boxes save them.
std::string lines(std::size_t count, const std::string& line) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += line + "\r\n";
    return text;
}

// ASCII text as UTF-16 or UTF-32: each byte widened with zeros, after a mark.
std::string widened(std::string_view text, std::size_t width, bool bigendian, bool mark) {
    std::string out;
    const auto put = [&](char c) {
        std::string unit(width, '\0');
        unit[bigendian ? width - 1 : 0] = c;
        out += unit;
    };
    if (mark) {
        const std::string le = width == 2 ? "\xFF\xFE" : std::string("\xFF\xFE\0\0", 4);
        out += bigendian ? std::string(le.rbegin(), le.rend()) : le;
    }
    for (const char c : text) put(c);
    return out;
}

// An object of `count` members.
std::string manymembers(int count) {
    std::string text = "{\"m0\":0";
    for (int i = 1; i < count; ++i) text += ",\"m" + std::to_string(i) + "\":0";
    return text + "}";
}

TEST(SystemRead, BadContentGetsOneLineAndNoSystem) {
    const std::string good = Typed(48).file();
    const std::string mapheader =
        R"({"mapformat":1,"map":"subsector","columns":8,"rows":10,"seed":5,"density":"standard",)"
        R"("chance":50,"coreregion":false,"darkregion":false,"nearnova":false,"systems":1})";
    const std::string large = lines(10'500, std::string(98, 'a')).substr(0, (1 << 20) + 1);
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {"empty", "", "the file is empty"},
        {"whitespace", "  \r\n\t\n", "the file is empty"},
        {"not JSON", "Orrinth notes\r\n", "not valid JSON (line 1, column 1)"},
        {"bad later line", "{\n\"a\": 1,\n\"b\": nope}", "not valid JSON (line 3, column 7)"},
        {"truncated", good.substr(0, good.size() / 2), "the file is cut short"},
        {"cut after the name", good.substr(0, good.find("\"coreregion\"")), "cut short"},
        {"not UTF-8", "{\"starname\":\"\xff\"}", "not valid JSON"},
        {"number overflow", R"({"stars": [{"mass": 1e400}]})", "a number too large"},
        {"an array", "[1,2,3]", "not an Orrinth system"},
        {"another kind", R"({"type":"FeatureCollection","features":[]})", "not an Orrinth system"},
        {"a number", "42", "not an Orrinth system"},
        {"newer format", edited([](Json& j) { j["format"] = 2; }),
         "saved by a newer Orrinth (format 2); this version reads format 1"},
        {"format text", edited([](Json& j) { j["format"] = "1"; }), "format should be"},
        {"missing field", edited([](Json& j) { j.erase("numstars"); }),
         "the field numstars is missing"},
        {"missing slot field", edited([](Json& j) { j["stars"][1]["slots"][0].erase("zone"); }),
         "the field stars[2].slots[1].zone is missing"},
        {"missing generated box", edited([](Json& j) { j["generated"]["boxes"].erase(3); }),
         "generated.boxes should hold 4 boxes"},
        {"number as text", edited([](Json& j) { j["stars"][0]["mass"] = "heavy"; }),
         "the field stars[1].mass should be a number"},
        {"text as number", edited([](Json& j) { j["starname"] = 7; }),
         "the field starname should be a text"},
        {"real as whole", edited([](Json& j) { j["numsystems"] = 1.5; }),
         "numsystems should be a whole number"},
        {"flag as number", edited([](Json& j) { j["nebula"] = 0; }), "nebula should be true or"},
        {"slot not an object", edited([](Json& j) { j["stars"][0]["slots"][0] = 3; }),
         "stars[1].slots[1] should be an object"},
        {"stars not a list", edited([](Json& j) { j["stars"] = Json::object(); }),
         "stars should be a list"},
        {"huge whole number", edited([](Json& j) { j["stars"][0]["age"] = 1ULL << 63; }),
         "age should be a smaller whole number"},
        {"negative seed", edited([](Json& j) { j["seed"] = -1; }), "seed should be a whole"},
        {"fewer stars than numstars", edited([](Json& j) { j["stars"].erase(3); }),
         "numstars is 4 but stars holds 3"},
        {"more slots than numorbits",
         edited([](Json& j) { j["stars"][0]["slots"].push_back(j["stars"][0]["slots"][0]); }),
         "stars[1].numorbits is"},
        {"nummoons too large", edited([](Json& j) {
             Json& slot = firstslotwith(j, "moons");
             slot["nummoons"] = slot["moons"].size() + 5;
         }),
         "nummoons is"},
        {"numgases too small", edited([](Json& j) { firstslotwith(j, "gases")["numgases"] = 0; }),
         "numgases is 0 but"},
        {"negative count", edited([](Json& j) { j["stars"][0]["numorbits"] = -1; }),
         "numorbits should be between 0 and"},
        {"five stars", edited([](Json& j) { j["numstars"] = 5; }), "numstars should be between"},
        {"star type out of range", edited([](Json& j) { j["stars"][2]["startype"] = 99; }),
         "stars[3].startype should be between 1 and 14"},
        {"class out of range", edited([](Json& j) { j["stars"][0]["slots"][0]["classno"] = 12; }),
         "classno should be"},
        {"four zone limits", edited([](Json& j) { j["stars"][0]["limits"].erase(4); }),
         "should hold 5 zone limits"},
        {"geometry of fewer stars", edited([](Json& j) { j["geometry"] = 3; }),
         "the field geometry is 3, 2 stars in 2 separate systems, but numstars is 4"},
        {"geometry of other groups", edited([](Json& j) {
             j["geometry"] = 22;
             j["numsystems"] = 1;
         }),
         "the field geometry is 22, 4 stars in 4 separate systems, but numstars is 4 and "
         "numsystems is 1"},
        {"one star in four", edited([](Json& j) {
             j["geometry"] = 1;
             j["numsystems"] = 1;
         }),
         "geometry is 1, 1 star in 1 separate system, but numstars is 4"},
        {"missing separation", edited([](Json& j) { j["separations"].erase("CD"); }),
         "separations.CD is missing"},
        {"name with a bell", edited([](Json& j) { j["starname"] = "Sol\a"; }),
         "the star name holds a control character"},
        {"name with a newline", edited([](Json& j) { j["starname"] = "Sol\nB"; }),
         "control character"},
        {"name with a C1 control", edited([](Json& j) { j["starname"] = "Sol\u0085"; }),
         "control character"},
        {"name too long",
         edited([](Json& j) { j["starname"] = std::string(kMaxNameChars + 1, 'a'); }),
         "the star name is 1025 characters long; a star name has at most 1024"},
        {"nested deep", std::string(100000, '['), "nested far deeper"},
        {"millions of values", manymembers(1'000'001), "far more values"},
        // Lists longer than a generation makes, refused before their entries are built.
        {"five stars listed", edited([](Json& j) { j["stars"].push_back(j["stars"][0]); }),
         "it lists more than 4 stars, more than Orrinth ever makes"},
        {"23 orbits", edited(grown("slots", "numorbits", 23)), "more than 22 orbits for one star"},
        {"37 moons", edited(grown("moons", "nummoons", 37)), "more than 36 moons for one planet"},
        {"4101 gases", edited(grown("gases", "numgases", 4101)),
         "more than 4100 gases for one body"},
        {"a long list of its own",
         edited([](Json& j) { j["notes"] = Json::parse(manyvalues(4101)); }),
         "the field notes holds a list longer than any in an Orrinth system"},
        {"a list of lists",
         edited([](Json& j) { j["stars"][0]["limits"][0] = Json::parse(manyvalues(4101)); }),
         "the field limits holds a list longer than any"},
        // Texts no person writes into a box, which the window would take seconds to lay out.
        {"a box over 1 MB", edited(boxtext(large)),
         "it holds a text of more than 1 MB (a field text), far more than an Orrinth readout or "
         "a person's notes"},
        {"a box of many short lines", edited(boxtext(lines(20'000, "x"))),
         "more than 20000 lines (a field text)"},
        {"a line over 8 KB", edited(boxtext(std::string(8193, 'x'))),
         "more than 8 KB on one line (a field text)"},
        {"a long last line", edited(boxtext("x\r\n" + std::string(8193, 'x'))),
         "more than 8 KB on one line"},
        {"a long label", edited([](Json& j) { j["stellar"]["label"] = std::string(8193, 'x'); }),
         "more than 8 KB on one line (a field label)"},
        {"a long key", "{\"" + std::string(8193, 'k') + "\":1}", "more than 8 KB on one line"},
        // Files of other kinds say what they are.
        {"UTF-16 with a mark", widened(good, 2, false, true),
         "it is written in UTF-16, and Orrinth reads UTF-8 only: save it again as UTF-8"},
        {"UTF-16 big-endian", widened(good, 2, true, true), "written in UTF-16"},
        {"UTF-16 without a mark", widened(good, 2, false, false), "written in UTF-16"},
        {"UTF-16 big-endian without a mark", widened("\n{}", 2, true, false), "written in UTF-16"},
        {"UTF-32 with a mark", widened(good, 4, false, true), "written in UTF-32"},
        {"UTF-32 big-endian without a mark", widened("{}", 4, true, false), "written in UTF-32"},
        {"a map's JSON", mapheader + "\n" + good, "it is an Orrinth map, not a system"},
        {"a map's header alone", mapheader, "it is an Orrinth map, not a system"},
        {"text of another kind", "processor\t: 0\nvendor_id\t: Orrinth\n",
         "it is not valid JSON (line 1, column 1): not an Orrinth system"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SystemRead read = parsesystem(c.text);
        EXPECT_FALSE(read.system);
        EXPECT_NE(read.error.find(c.message), std::string::npos) << read.error;
        EXPECT_EQ(read.error.find('\n'), std::string::npos) << read.error;
    }
}

// A folder of its own for the files the reader must refuse without reading.
struct TempFolder {
    TempFolder() {
        path = std::filesystem::temp_directory_path() /
               ("orrinth-read-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(path);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

TEST(SystemRead, FilesThatAreTooLargeOrNotFilesAreRefusedWithoutReadingThemWhole) {
    const TempFolder folder;
    const auto at = [&](const char* name) { return folder.path / name; };
    // 1 GB that takes no disk and holds no line: refused after its first 64 MB.
    std::ofstream(at("huge.json")).close();
    std::filesystem::resize_file(at("huge.json"), std::uintmax_t{1} << 30);
    std::ofstream(at("just-over.json")).close();
    std::filesystem::resize_file(at("just-over.json"), kMaxSystemFileBytes + 1);
    ASSERT_EQ(::mkfifo(at("pipe.json").c_str(), 0600), 0);
    std::filesystem::create_directory(at("folder.json"));
    const std::string good = Typed(3).file();
    std::ofstream(at("good.json"), std::ios::binary) << good;
    // A long run of orrinth-gen: its first line opens, the rest is never read.
    std::ofstream(at("long.jsonl"), std::ios::binary) << good;
    std::filesystem::resize_file(at("long.jsonl"), std::uintmax_t{1} << 30);
    struct Case {
        const char* name;
        const char* message;
    };
    const Case cases[] = {
        {"huge.json", "larger than 64 MB"},
        {"just-over.json", "larger than 64 MB"},
        {"pipe.json", "it is a FIFO (a named pipe), not a regular file"},
        {"folder.json", "it is a folder, not a file"},
        {"missing.json", "No such file or directory"},
        // Claims a size of 0: read to its end all the same.
        {"/proc/self/status", "it is not valid JSON (line 1, column 1): not an Orrinth system"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SystemRead read = readsystemfile(c.name[0] == '/' ? c.name : at(c.name));
        EXPECT_FALSE(read.system);
        EXPECT_NE(read.error.find(c.message), std::string::npos) << read.error;
    }
    for (const char* name : {"good.json", "long.jsonl"}) {
        SCOPED_TRACE(name);
        const SystemRead read = readsystemfile(at(name));
        ASSERT_TRUE(read.system) << read.error;
        EXPECT_EQ(savedsystemfile(read.system->generation, read.system->texts), good);
    }
}

// A text at every bound at once still opens, whole: the bounds refuse only what
// lies past them.
TEST(SystemRead, TextsAtTheirBoundsOpenWhole) {
    const std::string full = lines(127, std::string(8190, 'a')) + std::string(8192, 'b');
    ASSERT_EQ(full.size(), std::size_t{1} << 20);
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"1 MB in lines of 8 KB", full},
        {"20000 lines", lines(19'999, "x") + "x"},
        {"one line of 8 KB", std::string(8192, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = edited(boxtext(c.text));
        const SystemRead read = parsesystem(file);
        ASSERT_TRUE(read.system) << read.error;
        EXPECT_TRUE(read.system->texts.boxes[0] == c.text);
    }
}

// The bytes this process has read from files so far, as the kernel counts them.
std::uint64_t bytesread() {
    std::ifstream io("/proc/self/io");
    std::string key;
    std::uint64_t count = 0;
    while (io >> key >> count)
        if (key == "rchar:") return count;
    return 0;
}

// Whatever follows the first system, the reader stops once it has it and says
// whether there is more, which a save back into the file would cut away; a box
// of tens of megabytes it refuses once it has seen that much of it.
TEST(SystemRead, AFileIsReadNoFurtherThanItsFirstSystemNeeds) {
    const TempFolder folder;
    const Typed typed(3);
    const std::string good = typed.file();
    ASSERT_EQ(good.back(), '\n');
    const std::string opening = good.substr(0, good.find("\"text\":") + 7);
    constexpr std::uint64_t kMB = 1 << 20;
    struct Case {
        const char* name;
        std::string text;
        std::uintmax_t size;  // grown to this with zeros that take no disk; 0: as written
        bool more;
        std::uint64_t most;  // bytes read
    };
    const Case cases[] = {
        {"one system", good, 0, false, good.size() + 1},
        {"one system and blank lines", good + "\n \r\n\t\n", 0, false, good.size() + 6},
        {"two systems", good + good, 0, true, 2 * good.size() + 1},
        {"a system and a gigabyte", good, std::uintmax_t{1} << 30, true, 2 * kMB},
        {"a system and just over the bound", good, kMaxSystemFileBytes + 1, true, 2 * kMB},
        {"a box of 60 MB", opening + "\"" + std::string(60 * kMB, 'x') + "\"}", 0, false, 8 * kMB},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path file = folder.path / "systems.jsonl";
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.text;
        if (c.size > 0) std::filesystem::resize_file(file, c.size);
        const std::uint64_t before = bytesread();
        const SystemRead read = readsystemfile(file);
        EXPECT_LE(bytesread() - before, c.most + 4096);  // and the count itself
        if (c.text.size() > 60 * kMB) {
            EXPECT_EQ(read.error.find("it holds a text of more than 1 MB"), 0u) << read.error;
            continue;
        }
        ASSERT_TRUE(read.system) << read.error;
        EXPECT_EQ(read.more, c.more);
        EXPECT_TRUE(read.system->texts == typed.edited);
    }
}

// Root opens any file it can see; a full table of descriptors fails the open for
// anyone, after the file was found and its size taken.
TEST(SystemRead, AFileThatCannotBeOpenedGetsTheSystemsReason) {
#if ORRINTH_SANITIZED
    // The sanitizers' own memory probe opens a pipe and, without descriptors,
    // takes every object for a bad one.
    GTEST_SKIP() << "the sanitizers need descriptors of their own";
#endif
    const TempFolder folder;
    const std::filesystem::path file = folder.path / "good.json";
    std::ofstream(file, std::ios::binary) << Typed(3).file();
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    const int next = ::open(file.c_str(), O_RDONLY);  // the descriptor the reader would get
    ASSERT_GE(next, 0);
    ::close(next);
    rlimit full = saved;
    full.rlim_cur = static_cast<rlim_t>(next);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &full), 0);
    const SystemRead read = readsystemfile(file);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);
    EXPECT_FALSE(read.system);
    EXPECT_EQ(read.error, "it could not be opened for reading: Too many open files");
}

}  // namespace
}  // namespace orrinth
