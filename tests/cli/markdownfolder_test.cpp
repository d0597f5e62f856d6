// orrinth-gen --format markdown into a folder: a map's folder is an index, the
// map picture and a note and diagram per occupied hex, every link resolving;
// bad input changes nothing, and a failed run leaves whole files and no index.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "markdowntestutil.h"
#include "readout/pandocrun.h"

namespace orrinth {
namespace {

using test::folderfiles;
using test::readall;
using test::run;
using test::splitnote;
using MarkdownFolder = test::MarkdownFolderTest;
namespace fs = std::filesystem;

// The base command for most tests here: a subsector map at seed 42 as markdown, to which with()
// appends an output and other flags.
const std::vector<std::string> kSubsector = {"--map", "subsector", "--seed",
                                             "42",    "--format",  "markdown"};

// Takes both vectors by value, so the caller's lists, kSubsector among them, are never changed.
std::vector<std::string> with(std::vector<std::string> args, std::vector<std::string> more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

TEST_F(MarkdownFolder, AMapIsANoteAndDiagramPerHexWithAnIndex) {
    // The output is given with a trailing slash and names a folder that does not exist yet.
    const fs::path vault = dir_ / "vault";
    run(with(kSubsector, {"--output", vault.string() + "/", "--core"}));
    const auto files = folderfiles(vault);
    // The same map listed as plain text; its number of line feeds is taken as the number of
    // occupied hexes.
    const std::string listing = run({"--map", "subsector", "--seed", "42", "--core"});
    const auto hexes = static_cast<std::size_t>(std::count(listing.begin(), listing.end(), '\n'));
    // One note and one diagram per hex, plus index.md and map.svg: for 10 hexes, 22 files.
    ASSERT_EQ(files.size(), 2 * hexes + 2);

    // Every tag we write is under orrinth/, apart from the game master's own.
    for (const auto& [name, bytes] : files) {
        if (!name.ends_with(".md")) continue;
        const std::vector<std::string> tags = test::sequence(splitnote(bytes).front["tags"]);
        EXPECT_FALSE(tags.empty()) << name;
        for (const std::string& tag : tags) EXPECT_TRUE(tag.starts_with("orrinth/")) << name;
    }

    const test::Note index = splitnote(files.at("index.md"));
    EXPECT_EQ(index.front["systems"].as<std::size_t>(), hexes);
    // The index links the map picture first and then each hex's note, and every link must name a
    // file actually in the folder.
    const std::vector<std::string> links = test::linktargets(index.body);
    EXPECT_EQ(links.size(), hexes + 1);  // the picture and every note
    EXPECT_EQ(links.front(), "map.svg");
    for (const std::string& link : links) EXPECT_TRUE(files.contains(link)) << link;

    for (const auto& [name, bytes] : files) {
        if (!name.ends_with(".md") || name == "index.md") continue;
        const test::Note note = splitnote(bytes);
        const std::string hex = note.front["hex"].as<std::string>();
        // A hex's note is named by its hex code, a space and its star name, both taken from the
        // note's own front matter.
        EXPECT_EQ(name, hex + " " + note.front["name"].as<std::string>() + ".md");
        for (const std::string& link : test::linktargets(note.body))
            EXPECT_TRUE(files.contains(link)) << name << " links " << link;
        // Each diagram is the system's own, as orrinth-gen writes it alone, in
        // the layout a note's column fits.
        if (hex == "0104") {
            // The diagram named in this hex's front matter must equal a separate run for that seed
            // and name with --core, in the print layout.
            EXPECT_EQ(files.at(note.front["diagram"].as<std::string>()),
                      run({"--seed", note.front["seed"].as<std::string>(), "--name",
                           note.front["name"].as<std::string>(), "--core", "--format", "svg",
                           "--layout", "print"}));
        }
    }
    // The folder's map picture is the same SVG that --format svg writes for the map on standard
    // output.
    EXPECT_EQ(files.at("map.svg"),
              run({"--map", "subsector", "--seed", "42", "--core", "--format", "svg"}));
    // pandoc is optional: without it only the files themselves are checked.
    if (test::havepandoc()) {
        const test::PandocRun html = test::pandoc(files.at("index.md"), "-f markdown -t html");
        EXPECT_EQ(html.status, 0);
        EXPECT_EQ(html.err, "");
    }
}

// The files and their bytes must not depend on how many jobs write them.
TEST_F(MarkdownFolder, TheSameFilesForEveryJobs) {
    run(with(kSubsector, {"--output", (dir_ / "one").string(), "--jobs", "1"}));
    run(with(kSubsector, {"--output", (dir_ / "three").string(), "--jobs", "3"}));
    EXPECT_TRUE(folderfiles(dir_ / "one") == folderfiles(dir_ / "three"));
}

// A lone system's files are named by its seed, and each must equal what the same arguments write
// to standard output.
TEST_F(MarkdownFolder, OneSystemIsItsNoteAndItsDiagram) {
    const std::vector<std::string> system = {"--seed", "651", "--name", "Kalora"};
    run(with(system, {"--format", "markdown", "--output", dir_.string()}));
    const auto files = folderfiles(dir_);
    ASSERT_EQ(files.size(), 2U);
    EXPECT_EQ(files.at("651.md"), run(with(system, {"--format", "markdown"})));
    EXPECT_EQ(files.at("651.svg"), run(with(system, {"--format", "svg", "--layout", "print"})));
}

TEST_F(MarkdownFolder, BadInputIsOneLineAndStatusTwoAndWritesNothing) {
    // A folder already holding a game master's note, and a plain file standing where a folder
    // might be asked for.
    const fs::path full = dir_ / "full", file = dir_ / "file.md";
    fs::create_directories(full);
    std::ofstream(full / "mine.md") << "my notes";
    std::ofstream(file) << "a note";
    const std::vector<std::vector<std::string>> cases = {
        kSubsector,
        with(kSubsector, {"--output", "-"}),
        with(kSubsector, {"--output", full.string()}),
        with(kSubsector, {"--output", file.string()}),
        with(kSubsector, {"--output", file.string() + "/"}),
        {"--format", "markdown", "--count", "2", "--output", (dir_ / "new").string()},
        {"--format", "markdown", "--output", full.string()},
        {"--format", "markdown", "--into-existing"},
        {"--format", "markdown", "--into-existing", "--output", (dir_ / "n.md").string()},
        {"--format", "svg", "--into-existing", "--output", full.string()},
        with(kSubsector, {"--output", full.string(), "--replace-edited"}),
        {"--format", "markdown", "--replace-edited", "--into-existing"},
        {"--format", "markdown", "--layout", "print"},
    };
    for (const auto& args : cases) {
        const GenRun made = gen(args);
        // The last argument printed identifies which case failed.
        EXPECT_EQ(made.status, 2) << args.back();
        EXPECT_EQ(std::count(made.err.begin(), made.err.end(), '\n'), 1) << made.err;
        EXPECT_TRUE(made.out.empty());
    }
    // After all the refused runs, dir_ must still hold only what the test put there.
    EXPECT_EQ(folderfiles(dir_).size(), 2U);
    EXPECT_EQ(folderfiles(full), (std::map<std::string, std::string>{{"mine.md", "my notes"}}));
    // Asked for, the notes go in beside what the folder holds.
    run(with(kSubsector, {"--output", full.string(), "--into-existing"}));
    EXPECT_EQ(readall(full / "mine.md"), "my notes");
    EXPECT_TRUE(fs::exists(full / "index.md"));
}

// A file that cannot be written ends the run with status 1: the files put in
// place stay whole, and no index promises notes that are not there.
TEST_F(MarkdownFolder, AFailedRunKeepsWholeFilesAndWritesNoIndex) {
    const fs::path whole = dir_ / "whole", failed = dir_ / "failed";
    // A complete run into a fresh folder, the reference every surviving file is compared with.
    run(with(kSubsector, {"--output", whole.string()}));
    fs::create_directories(failed / "map.svg");  // a folder is never replaced
    const GenRun made = gen(with(kSubsector, {"--output", failed.string(), "--into-existing"}));
    // Status 1, a write failure, unlike the status 2 of refused input; the one-line message must
    // name the file it could not write.
    EXPECT_EQ(made.status, 1);
    EXPECT_NE(made.err.find("map.svg"), std::string::npos) << made.err;
    EXPECT_EQ(std::count(made.err.begin(), made.err.end(), '\n'), 1) << made.err;
    const auto kept = folderfiles(whole);
    // Every file that did get written is whole, equal to the reference, and no index exists to
    // link notes that may be missing.
    for (const auto& entry : fs::directory_iterator(failed)) {
        const std::string name = entry.path().filename().string();
        EXPECT_NE(name, "index.md");
        if (name != "map.svg") {
            EXPECT_EQ(readall(entry.path()), kept.at(name)) << name;
        }
    }
    EXPECT_EQ(folderfiles(failed).size(), kept.size() - 1);

    // The parent folder "no" does not exist and is not created: the run fails with the system's
    // own error text.
    const GenRun nowhere = gen(with(kSubsector, {"--output", (dir_ / "no" / "vault").string()}));
    EXPECT_EQ(nowhere.status, 1);
    EXPECT_NE(nowhere.err.find("No such file or directory"), std::string::npos) << nowhere.err;
}

}  // namespace
}  // namespace orrinth
