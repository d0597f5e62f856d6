// orrinth-gen --from a map file, and the names given with --sector-name and
// --subsector-name: the same bytes as --map for a map without edits, names
// carried and overridden, and every bad input in one line with nothing written.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "cli/formats.h"
#include "clitestutil.h"
#include "mapfile/keptmap.h"

namespace orrinth {
namespace {

namespace fs = std::filesystem;

// The one map every test here starts from: a subsector at seed 177, sparse density, with --nova.
// map() adds a format and any further flags to a copy of it, so each comparison below is between
// runs that differ only in what the test means to vary.
const std::vector<std::string> kMap = {"--map",     "subsector", "--seed", "177",
                                       "--density", "sparse",    "--nova"};

// Gives each test a scratch folder of its own under gtest's temporary directory, made fresh before
// the test and removed after it.
class MapFrom : public testing::Test {
  protected:
    void SetUp() override {
        // The test's name goes into the folder's name, so two tests of this fixture never share or
        // clear each other's files.
        dir_ = fs::path(testing::TempDir()) /
               ("orrinth-mapfrom-" +
                std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clearing before creating removes anything an earlier run left behind, for example a
        // stale out.txt that would make the nothing-written check fail.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Writes the bytes as they are, in binary so no line end is translated, truncating any file of
    // that name, and returns the path ready to pass as an argument.
    std::string file(const std::string& name, const std::string& bytes) const {
        const fs::path path = dir_ / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    // Only builds the path: nothing is created, which the missing-file case and the output file of
    // the bad-input test rely on.
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    // The map of kMap and `more` written in `format`.
    static GenRun map(const std::string& format, std::vector<std::string> more = {}) {
        // The copy keeps kMap unchanged across calls; --format and then `more` are appended after
        // the map's own arguments.
        std::vector<std::string> args = kMap;
        args.insert(args.end(), {"--format", format});
        args.insert(args.end(), more.begin(), more.end());
        return gen(args);
    }

    // Set in SetUp; file() and path() build every name under it.
    fs::path dir_;
};

// Reads the whole file in binary mode, so the two folders' files compare byte for byte.
std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST_F(MapFrom, AMapWithoutEditsWritesWhatMapWrites) {
    // Both sources are written by --map itself, one as a kept map and one as JSON lines, so --from
    // is checked against each form it reads.
    const std::string kept = file("kept.orrmap", map("orrmap").out);
    const std::string lines = file("lines.jsonl", map("json").out);
    for (const std::string& source : {kept, lines}) {
        for (const char* format : {"text", "json", "svg", "orrmap"}) {
            SCOPED_TRACE(source + " as " + format);
            const GenRun from = gen({"--from", source, "--format", format});
            EXPECT_EQ(from.status, 0) << from.err;
            EXPECT_EQ(from.err, "");  // the seed is the file's, never reported
            EXPECT_EQ(from.out, map(format).out);
        }
    }
    // The notes folder, file by file.
    ASSERT_EQ(map("markdown", {"--output", path("made")}).status, 0);
    // Markdown goes to a folder rather than to standard output, so the two runs write "made" and
    // "from" and are compared file by file.
    ASSERT_EQ(gen({"--from", kept, "--format", "markdown", "--output", path("from")}).status, 0);
    std::size_t files = 0;
    // Each file in "made" must exist in "from" with the same bytes; the count check after the loop
    // then rules out extra files in "from".
    for (const fs::directory_entry& entry : fs::directory_iterator(path("made"))) {
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_EQ(read(entry.path()), read(fs::path(path("from")) / entry.path().filename()));
        ++files;
    }
    // std::distance over a fresh iterator counts the entries of "from"; equal counts plus every
    // name found means both folders hold the same set.
    EXPECT_EQ(files, static_cast<std::size_t>(std::distance(fs::directory_iterator(path("from")),
                                                            fs::directory_iterator())));
}

TEST_F(MapFrom, AMapFilesEditsReachEveryFormat) {
    const GenRun made = map("orrmap");
    // The map is read back, changed in two places and written again through keptmapbytes, giving a
    // file that --map alone could not produce.
    KeptMapRead read = readkeptmap(made.out);
    ASSERT_TRUE(read.map);
    RegionMap& edited = *read.map;
    // The old name is kept so the text output can be checked to no longer hold it.
    const std::string first = edited.hexes[0].site.name;
    edited.hexes[0].site.name = "Newhope";
    // A note is set through what editmarks returns for the second hex's site; the JSON check below
    // expects it as the only entry of "marks".
    editmarks(edited, edited.hexes[1].site.hex).note = "Watch the belt.";
    const std::string source = file("edited.orrmap", keptmapbytes(edited));
    const GenRun text = gen({"--from", source, "--format", "text"});
    EXPECT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("Newhope"), std::string::npos);
    EXPECT_EQ(text.out.find(first), std::string::npos);
    const GenRun json = gen({"--from", source, "--format", "json"});
    // The exact bytes are checked: the hex as hexcode writes it, then the note, in one object
    // alone in the array.
    EXPECT_NE(json.out.find("\"marks\":[{\"hex\":\"" + hexcode(edited.hexes[1].site.hex) +
                            "\",\"note\":\"Watch the belt.\"}]"),
              std::string::npos);
    // Writing the edited file back out as orrmap must reproduce the edited bytes exactly.
    EXPECT_EQ(gen({"--from", source, "--format", "orrmap"}).out, keptmapbytes(edited));
}

TEST_F(MapFrom, NamesGoIntoTheFileAndOverrideItsOwn) {
    // Both spellings are used, a separate value and --subsector-name=VALUE, and the letters are
    // given out of order, C before A.
    const GenRun named = gen({"--map", "sector", "--seed", "9", "--density", "rift",
                              "--sector-name", "The Reach", "--subsector-name", "C=Vess",
                              "--subsector-name=A=Kalora Drift", "--format", "orrmap"});
    ASSERT_EQ(named.status, 0) << named.err;
    const KeptMapRead read = readkeptmap(named.out);
    ASSERT_TRUE(read.map);
    EXPECT_EQ(read.map->names.sector, "The Reach");
    EXPECT_EQ(read.map->names.subsector('A'), "Kalora Drift");
    EXPECT_EQ(read.map->names.subsector('C'), "Vess");
    // A letter never given reads back as the empty string.
    EXPECT_EQ(read.map->names.subsector('B'), "");

    const std::string source = file("named.orrmap", named.out);
    // Only C is given again: the sector name and A must come from the file, and C's new name must
    // replace the file's own.
    const GenRun renamed =
        gen({"--from", source, "--subsector-name", "C=Tarn", "--format", "orrmap"});
    ASSERT_EQ(renamed.status, 0) << renamed.err;
    const KeptMapRead again = readkeptmap(renamed.out);
    ASSERT_TRUE(again.map);
    EXPECT_EQ(again.map->names.sector, "The Reach");
    EXPECT_EQ(again.map->names.subsector('A'), "Kalora Drift");
    EXPECT_EQ(again.map->names.subsector('C'), "Tarn");
}

// One refused command line and the message it must print; the placeholder words are swapped for
// real paths before the run.
struct BadRun {
    std::vector<std::string> args;  // "FILE" is a kept map, "SYSTEM" a system's file
    std::string error;
};

TEST_F(MapFrom, BadInputIsOneLineStatusTwoAndNothingWritten) {
    const std::string kept = file("kept.orrmap", map("orrmap").out);
    const std::string system = file("system.json", gen({"--seed", "5", "--format", "json"}).out);
    // A file claiming format 2, which the message below expects this reader to refuse.
    const std::string later = file("later.orrmap", "{\"orrinthmap\": 2}");
    const std::string fifo = path("map.fifo");
    // A real FIFO, made with POSIX mkfifo readable and writable by the owner only, so the
    // not-a-file case meets a special file as well as a folder.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::vector<BadRun> runs = {
        {{"--from", "FILE", "--map", "sector"},
         "--map does not go with --from: the map file holds its size"},
        {{"--from", "FILE", "--seed", "3"},
         "--seed does not go with --from: the map file holds its seed"},
        {{"--from", "FILE", "--density", "dense"},
         "--density does not go with --from: the map file holds its density"},
        {{"--from", "FILE", "--dark"},
         "--dark does not go with --from: the map file holds its boxes"},
        {{"--from", "FILE", "--count", "2"},
         "--count does not go with --from: a map makes one system per occupied hex"},
        {{"--from", "FILE", "--name", "X"},
         "--name does not go with --from: every hex names its own star"},
        {{"--from", "FILE", "--format", "rtf"},
         "--format rtf does not go with --from: use " + formatnames(true)},
        {{"--from", "SYSTEM"}, "--from 'SYSTEM': it is an Orrinth system, not a map"},
        {{"--from", "LATER"},
         "--from 'LATER': a map file of a later Orrinth (format 2); this one reads format 1"},
        {{"--from", "MISSING"}, "--from 'MISSING': No such file or directory"},
        {{"--from", "DIR"}, "--from 'DIR': not a file, so not a map"},
        {{"--from", "FIFO"}, "--from 'FIFO': not a file, so not a map"},  // never waits on it
        {{"--from", ""}, "--from needs a map file's name, not ''"},
        {{"--format", "orrmap"}, "--format orrmap writes a map: give --map or --from"},
        {{"--sector-name", "Reach"}, "--sector-name names a map: give it with --map or --from"},
        {{"--map", "subsector", "--sector-name", "Reach"},
         "--sector-name needs a sector map: a subsector map's one name is --subsector-name "
         "A=NAME"},
        {{"--from", "FILE", "--sector-name", "Reach"},
         "--sector-name needs a sector map: a subsector map's one name is --subsector-name "
         "A=NAME"},
        {{"--map", "sector", "--subsector-name", "Q=Far"},
         "--subsector-name takes a subsector's letter and its name, A to P, as A=NAME, not "
         "'Q=Far'"},
        {{"--map", "sector", "--subsector-name", "Vess"},
         "--subsector-name takes a subsector's letter and its name, A to P, as A=NAME, not "
         "'Vess'"},
        {{"--map", "subsector", "--subsector-name", "B=Vess"},
         "--subsector-name takes a subsector's letter and its name, only A on a subsector map, "
         "as A=NAME, not 'B=Vess'"},
        {{"--map", "sector", "--subsector-name", "C=Vess", "--subsector-name", "C=Tarn"},
         "--subsector-name C is given more than once"},
        {{"--map", "sector", "--subsector-name", "C="}, "--subsector-name C is empty"},
        {{"--map", "sector", "--sector-name", ""}, "--sector-name is empty"},
        {{"--map", "sector", "--sector-name", "Two\nlines"}, "--sector-name holds a line break"},
        {{"--map", "sector", "--sector-name", "Tab\there"},
         "--sector-name holds a control character"},
        {{"--map", "sector", "--sector-name", "Bad \xFF byte"}, "--sector-name is not UTF-8 text"},
        {{"--map", "sector", "--sector-name", std::string(1025, 'x')},
         "--sector-name is 1025 characters long; a star name has at most 1024"},
        {{"--map", "sector", "--sector-name", "A", "--sector-name", "B"},
         "--sector-name is given more than once"},
    };
    // Every case gets --output pointing here, so a run that went ahead despite the bad input would
    // leave this file behind.
    const std::string output = path("out.txt");
    for (const BadRun& run : runs) {
        std::vector<std::string> args = run.args;
        std::string error = run.error;
        // For each placeholder, every argument equal to it is replaced, and so is its first quoted
        // use in the message: "--from 'MISSING': ..." becomes the missing file's full path inside
        // the quotes.
        for (const auto& [word, real] : {std::pair<std::string, std::string>{"FILE", kept},
                                         {"SYSTEM", system},
                                         {"LATER", later},
                                         {"MISSING", path("missing.orrmap")},
                                         {"DIR", dir_.string()},
                                         {"FIFO", fifo}}) {
            for (std::string& arg : args)
                if (arg == word) arg = real;
            // Only the quoted form is replaced, skipping the opening quote with at + 1, so
            // messages that merely contain such a word unquoted stay as written.
            if (const auto at = error.find("'" + word + "'"); at != std::string::npos)
                error.replace(at + 1, word.size(), real);
        }
        args.insert(args.end(), {"--output", output});
        // The trace shows the message before replacement, which stays readable without temporary
        // paths.
        SCOPED_TRACE(run.error);
        const GenRun ran = gen(args);
        EXPECT_EQ(ran.status, 2);
        // The whole error is one line, prefixed with the program's name and ended by a single line
        // feed.
        EXPECT_EQ(ran.err, "orrinth-gen: " + error + "\n");
        EXPECT_EQ(ran.out, "");
        EXPECT_FALSE(fs::exists(output));
    }
}

}  // namespace
}  // namespace orrinth
