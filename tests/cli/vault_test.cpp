// A vault re-run keeps the game master's writing: only what lies between
// Orrinth's markers is rewritten, a note they edited there stays (listed) unless
// --replace-edited, and a folder of another map's notes is refused untouched.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <functional>

#include "mapfile/noteparts.h"
#include "markdowntestutil.h"
#include "readout/pandocrun.h"

namespace orrinth {
namespace {

using test::folderfiles;
using test::readall;
using test::run;
using Vault = test::MarkdownFolderTest;
namespace fs = std::filesystem;

// Every run in this file starts from these arguments, so a re-run aims at the same map as the
// first one.
const std::vector<std::string> kMap = {"--map", "subsector", "--seed",
                                       "42",    "--format",  "markdown"};

std::vector<std::string> with(std::vector<std::string> args, std::vector<std::string> more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// Only the first occurrence is replaced. When `what` is missing, the test records a failure and
// returns the text unchanged, so later comparisons still run and show the difference.
std::string swapped(std::string from, const std::string& what, const std::string& with) {
    const std::size_t at = from.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    return at == std::string::npos ? from : from.replace(at, what.size(), with);
}

// Binary mode writes the bytes exactly, with no translation of line ends.
void write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The note as an earlier run would have written it, had its generated part read
// otherwise: marked as Orrinth marks it, so a re-run must rewrite it.
std::string olderrun(const std::string& note) {
    // The markers are stripped and a line is added before the first heading, then the note is
    // marked again, so the re-run takes it as an earlier run's work and rewrites it.
    std::string older = swapped(unmarkednote(noteparts(note)), "\n# ", "\nAn older line.\n\n# ");
    marknote(older, 0);
    return older;
}

// Only the part between Orrinth's markers, as its own string, for use as a search text in
// swapped().
std::string marked(const std::string& note) {
    return std::string(noteparts(note).marked);
}

// The exact standard error line a re-run prints for each note it keeps.
std::string keptline(const std::string& name) {
    return "orrinth-gen: kept " + name +
           ": its generated part was edited; --replace-edited replaces it\n";
}

const std::string kBefore = "Met the factor here.\n\n";
// An HTML comment that is not one of Orrinth's markers: a re-run must leave it as the game master
// wrote it.
const std::string kAfter = "\n## Session 3\n\nThe pirates' base, <!-- not yet --> found.\n";

TEST_F(Vault, AReRunRewritesOnlyWhatOrrinthWroteAndKeepsAnEditedNote) {
    const fs::path vault = dir_ / "vault";
    run(with(kMap, {"--output", vault.string()}));
    const auto made = folderfiles(vault);
    std::vector<std::string> notes;
    for (const auto& [name, bytes] : made)
        if (name.ends_with(".md") && name != "index.md") notes.push_back(name);
    // One note is needed for each of the six cases below.
    ASSERT_GE(notes.size(), 6U);

    using Note = std::function<std::string(const std::string&)>;
    struct Case {
        const char* what;
        Note kept;      // what the game master left in the file
        Note after;     // the file after a re-run
        Note replaced;  // after a re-run with --replace-edited
        bool edited;
    };
    // Puts the game master's words on both sides of the given generated part.
    const auto around = [](const std::string& n, const std::string& part) {
        return swapped(n, marked(n), kBefore + part + kAfter);
    };
    const auto editedpart = [](const std::string& n) {
        return swapped(marked(n), "\n# ", "\nThe GM's line inside.\n\n# ");
    };
    const auto withkey = [](const std::string& n) {
        return swapped(n, "\nseed: ", "\nfaction: \"Aslan\"\nseed: ");
    };
    const auto same = [](const std::string& n) { return n; };
    // The edited cases stay as the game master left them and are listed on the first re-run. With
    // --replace-edited they are rewritten, keeping any words around the markers, so an edit that
    // damaged the markers or Orrinth's own values goes back to the note as first made.
    const std::vector<Case> cases = {
        {"words around an older run's part",
         [&](auto& n) { return around(olderrun(n), marked(olderrun(n))); },
         [&](auto& n) { return around(n, marked(n)); },
         [&](auto& n) { return around(n, marked(n)); }, false},
        {"a key of the game master's", [&](auto& n) { return withkey(olderrun(n)); }, withkey,
         withkey, false},
        {"an edited generated part", [&](auto& n) { return around(n, editedpart(n)); },
         [&](auto& n) { return around(n, editedpart(n)); },
         [&](auto& n) { return around(n, marked(n)); }, true},
        {"the end marker deleted", [](auto& n) { return swapped(n, "<!-- orrinth:end -->\n", ""); },
         [](auto& n) { return swapped(n, "<!-- orrinth:end -->\n", ""); }, same, true},
        {"Orrinth's own value changed", [](auto& n) { return swapped(n, "\nseed: ", "\nseed: 1"); },
         [](auto& n) { return swapped(n, "\nseed: ", "\nseed: 1"); }, same, true},
        {"an unedited note", same, same, same, false},
    };
    std::string listed;
    // Case i takes note i, and the expected kept lines follow that order.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        write(vault / notes[i], cases[i].kept(made.at(notes[i])));
        if (cases[i].edited) listed += keptline(notes[i]);
    }
    // A note of the game master's that Orrinth never made must survive both re-runs byte for byte.
    write(vault / "Campaign.md", "# My campaign\n");
    // An unchanged file is not written again: its time stays.
    const fs::path untouched = vault / notes[cases.size() - 1];
    // The last case is the unedited note; an old fixed time shows below whether the re-run wrote
    // the file again.
    const utimbuf old{1000000000, 1000000000};
    ASSERT_EQ(::utime(untouched.c_str(), &old), 0);

    const GenRun again = gen(with(kMap, {"--output", vault.string(), "--into-existing"}));
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.err, listed);
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(readall(vault / notes[i]), cases[i].after(made.at(notes[i]))) << cases[i].what;
    EXPECT_EQ(readall(vault / "Campaign.md"), "# My campaign\n");
    struct stat st {};
    ASSERT_EQ(::stat(untouched.c_str(), &st), 0);
    EXPECT_EQ(st.st_mtime, old.modtime);

    const GenRun replace =
        gen(with(kMap, {"--output", vault.string(), "--into-existing", "--replace-edited"}));
    EXPECT_EQ(replace.status, 0) << replace.err;
    // Nothing edited remains to keep, so nothing is listed.
    EXPECT_EQ(replace.err, "");
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(readall(vault / notes[i]), cases[i].replaced(made.at(notes[i]))) << cases[i].what;
    EXPECT_EQ(readall(vault / "Campaign.md"), "# My campaign\n");
    // Every file but the notes is as the first run made it.
    for (const auto& [name, bytes] : made) {
        // Files other than notes must be byte for byte what the first run wrote.
        if (!name.ends_with(".md")) {
            EXPECT_EQ(readall(vault / name), bytes) << name;
        }
    }
}

TEST_F(Vault, AFolderOfAnotherMapsNotesIsRefusedUntouched) {
    const fs::path vault = dir_ / "vault";
    run(with(kMap, {"--output", vault.string()}));
    // The key added to index.md makes the folder differ from any fresh run, so the checks below
    // would notice a rewrite.
    write(vault / "index.md", swapped(readall(vault / "index.md"), "\ntags:", "\nmine: 1\ntags:"));
    const auto before = folderfiles(vault);
    // Each run differs from kMap in one way: seed, map size, density or core.
    const std::vector<std::vector<std::string>> others = {
        {"--map", "subsector", "--seed", "43"},
        {"--map", "sector", "--seed", "42"},
        {"--map", "subsector", "--seed", "42", "--density", "dense"},
        {"--map", "subsector", "--seed", "42", "--core"},
    };
    for (const auto& other : others) {
        const GenRun made = gen(
            with(other, {"--format", "markdown", "--output", vault.string(), "--into-existing"}));
        // Status 2 with one line naming another map, and the snapshot shows that no file changed.
        EXPECT_EQ(made.status, 2) << other.back();
        EXPECT_EQ(std::count(made.err.begin(), made.err.end(), '\n'), 1) << made.err;
        EXPECT_NE(made.err.find("another map"), std::string::npos) << made.err;
        EXPECT_TRUE(folderfiles(vault) == before) << other.back();
    }
    // The same map is accepted, and the re-run leaves even the added key in index.md.
    run(with(kMap, {"--output", vault.string(), "--into-existing"}));
    EXPECT_TRUE(folderfiles(vault) == before);
}

TEST_F(Vault, OneSystemsNoteKeepsTheWordsAroundItsMarkersWhichNoReaderShows) {
    const std::vector<std::string> system = {"--seed",   "651",      "--format",
                                             "markdown", "--output", dir_.string()};
    run(system);
    const fs::path note = dir_ / "651.md";
    const std::string made = readall(note);
    // An earlier run's note with the game master's words after the end marker.
    write(note,
          swapped(olderrun(made), "<!-- orrinth:end -->\n", "<!-- orrinth:end -->\n" + kAfter));
    run(with(system, {"--into-existing"}));
    // The generated part comes back as this run made it, and the words after it stay.
    EXPECT_EQ(readall(note), made + kAfter);

    if (!test::havepandoc()) GTEST_SKIP() << "pandoc not on PATH";
    // Under each of three pandoc markdown readers, the markers must not show in the plain text
    // while the note's word Xaulfot still does.
    for (const char* reader : {"markdown", "commonmark_x", "gfm"}) {
        const test::PandocRun plain =
            test::pandoc(made, std::string("-f ") + reader + " -t plain --wrap=none");
        EXPECT_EQ(plain.status, 0) << reader;
        EXPECT_EQ(plain.out.find("orrinth:"), std::string::npos) << reader;
        EXPECT_NE(plain.out.find("Xaulfot"), std::string::npos) << reader;
    }
}

}  // namespace
}  // namespace orrinth
