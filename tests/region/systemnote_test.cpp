// A note names its files after the hex and the star, and tells the command
// that makes its system: both must hold for any name a star can have.
#include "region/systemnote.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "cli/options.h"

namespace orrinth {
namespace {

// Names with path parts, quotes, shell characters, leading dashes, no characters at all, outer
// spaces and non-ASCII bytes.
const std::vector<std::string> kNames = {
    "Iiefc",
    "../../etc/passwd",
    "..",
    "Kalora: \"x\" #1",
    "it's $(rm -rf ~) `x` !1 \\n",
    "--looks-like-an-option",
    "-",
    "",
    " spaced out ",
    "Caf\xC3\xA9 \xF0\x9F\x9A\x80",
};

// For two hexes, every name must give a stem that starts with the hex code, has no slash, and
// names a file in the folder itself.
TEST(SystemNote, HexFilesStayInTheFolderAndApart) {
    const Hex hexes[] = {{1, 4}, {32, 40}};
    std::set<std::string> stems;
    for (const Hex hex : hexes) {
        for (const std::string& name : kNames) {
            const std::string stem = hexfilestem({hex, 1, name});
            EXPECT_EQ(stem.rfind(hexcode(hex), 0), 0U) << stem;
            EXPECT_EQ(stem.find('/'), std::string::npos) << stem;
            EXPECT_NE(std::filesystem::path(stem + ".md").filename(), "..");
            EXPECT_EQ(std::filesystem::path(stem + ".md").parent_path(), "") << stem;
            stems.insert(stem);
        }
    }
    // 2 hexes by 10 names make 20 stems, and all of them must differ.
    EXPECT_EQ(stems.size(), std::size(hexes) * kNames.size());
    EXPECT_EQ(hexfilestem({{1, 4}, 1, "Iiefc"}), "0104 Iiefc");
    // A slash in the name becomes an underscore, and an empty name leaves the hex code alone.
    EXPECT_EQ(hexfilestem({{1, 4}, 1, "/"}), "0104 _");
    EXPECT_EQ(hexfilestem({{1, 4}, 1, ""}), "0104");
}

// The words the shell makes of the command, with orrinth-gen standing
// for a function that prints its arguments.
std::vector<std::string> shellwords(const std::string& command) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("orrinth-shell-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The script defines orrinth-gen as a function that prints each argument followed by a NUL,
    // then runs the command. The output therefore holds the exact words the shell made.
    std::ofstream(dir / "run.sh") << "orrinth-gen() { for a in \"$@\"; do printf '%s\\0' \"$a\"; "
                                     "done; }\n"
                                  << command << "\n";
    const std::string run =
        "bash '" + (dir / "run.sh").string() + "' > '" + (dir / "out").string() + "'";
    EXPECT_EQ(std::system(run.c_str()), 0) << command;
    std::ifstream in(dir / "out", std::ios::binary);
    std::vector<std::string> words;
    // Splitting at NUL recovers each word, even one with spaces or line ends.
    for (std::string word; std::getline(in, word, '\0');) words.push_back(word);
    std::filesystem::remove_all(dir);
    return words;
}

TEST(SystemNote, TheCommandGivesOrrinthGenTheSameName) {
    for (const std::string& name : kNames) {
        NoteOrigin origin;
        origin.seed = 4699329673932938;
        origin.flags.darkregion = true;
        // decimalcomma is on only for the empty name, so both of its values go through the round
        // trip.
        origin.decimalcomma = name.empty();
        const std::string command = systemcommand(origin, name);
        std::ostringstream err;
        // The shell's words go back through the option parser, which must accept them and return
        // the same name, seed and flags.
        const ParsedOptions parsed = parseoptions(shellwords(command), err);
        ASSERT_TRUE(parsed.options) << command << ": " << err.str();
        EXPECT_EQ(parsed.options->name, name) << command;
        EXPECT_EQ(parsed.options->seed, origin.seed);
        EXPECT_TRUE(parsed.options->flags.darkregion);
        EXPECT_EQ(parsed.options->decimalcomma, origin.decimalcomma);
    }
    NoteOrigin rolled;
    rolled.seed = 7;
    rolled.again = 2;
    rolled.namerolled = true;
    rolled.flags.nearnova = true;
    // With a rolled name, the command gives --continue and its count instead of --name.
    EXPECT_EQ(systemcommand(rolled, "Kalora"), "orrinth-gen --seed 7 --continue 2 --nova");
    EXPECT_EQ(systemcommand({.seed = 7}, "Iiefc"), "orrinth-gen --seed 7 --name Iiefc");
}

}  // namespace
}  // namespace orrinth
