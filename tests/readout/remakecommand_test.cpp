// The one command that makes a system again: a POSIX shell must hand the
// program exactly the name, whatever bytes it holds.
#include "readout/remakecommand.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace orrinth {
namespace {

namespace fs = std::filesystem;

// The arguments /bin/sh gives a program when it runs `command`, with the
// program replaced by one that prints them.
std::vector<std::string> shellwords(const std::string& command) {
    const fs::path dir =
        fs::temp_directory_path() / ("orrinth-remake-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path args = dir / "args";
    std::ofstream(args) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done\n";
    fs::permissions(args, fs::perms::owner_all);
    std::ofstream(dir / "run.sh", std::ios::binary) << command << "\n";
    const std::string run =
        "/bin/sh '" + (dir / "run.sh").string() + "' > '" + (dir / "out").string() + "'";
    EXPECT_EQ(std::system(run.c_str()), 0) << command;
    std::ifstream in(dir / "out", std::ios::binary);
    std::vector<std::string> words;
    for (std::string word; std::getline(in, word, '\0');) words.push_back(word);
    fs::remove_all(dir);
    return words;
}

TEST(RemakeCommand, EveryNameReachesTheProgramWholeAndPlainNamesStayBare) {
    struct Case {
        std::string name;
        std::string written;  // as the command writes it, after "P --seed 7"
    };
    // name                          the command's words after the seed
    const Case cases[] = {
        {"Kalora", " --name Kalora"},
        {"x-ray_1.5/2,+", " --name x-ray_1.5/2,+"},
        {"Kalora Prime", " --name 'Kalora Prime'"},
        {"it's", " --name 'it'\\''s'"},
        {"\"$HOME\" `id` $(id) \\ ; & | < > * ? ~ # !",
         " --name '\"$HOME\" `id` $(id) \\ ; & | < > * ? ~ # !'"},
        {"--x", " --name=--x"},
        {"--", " --name=--"},
        {"-x", " --name -x"},
        {"Tab\there", " --name 'Tab\there'"},
        {"two\nlines\r", " --name 'two\nlines\r'"},
        {"\x1B[2J\x7F", " --name '\x1B[2J\x7F'"},
        {"Caf\xC3\xA9 \xF0\x9F\x9A\x80", " --name 'Caf\xC3\xA9 \xF0\x9F\x9A\x80'"},
        {"bad\xFF\xFE", " --name 'bad\xFF\xFE'"},
        {"'", " --name ''\\'''"},
        {"", " --name ''"},
    };
    const fs::path program =
        fs::temp_directory_path() / ("orrinth-remake-" + std::to_string(::getpid())) / "args";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string command = remakecommand(program.string(), {.seed = 7, .name = c.name});
        EXPECT_EQ(command, program.string() + " --seed 7" + c.written);
        const std::vector<std::string> words = shellwords(command);
        ASSERT_EQ(words.size(), c.name.starts_with("--") ? 3U : 4U);
        EXPECT_EQ(words.back(), c.name.starts_with("--") ? "--name=" + c.name : c.name);
    }
}

TEST(RemakeCommand, OptionsComeInOneOrder) {
    struct Case {
        std::uint64_t seed;
        const char* name;  // null: rolled
        std::uint64_t again;
        RegionFlags flags;
        bool comma;
        const char* command;
    };
    // clang-format off
    // seed  name     again  core  dark  nova   comma  command
    const Case cases[] = {
        {0,     nullptr, 0, {false, false, false}, false, "P --seed 0"},
        {UINT64_MAX, nullptr, 3, {false, false, false}, false,
         "P --seed 18446744073709551615 --continue 3"},
        {7,     "Iiefc", 2, {true, true, true},    true,
         "P --seed 7 --name Iiefc --continue 2 --core --dark --nova --decimal-comma"},
        {7,     nullptr, 0, {false, true, false},  false, "P --seed 7 --dark"},
    };
    // clang-format on
    for (const Case& c : cases) {
        RemakeOptions options{
            .seed = c.seed, .again = c.again, .flags = c.flags, .decimalcomma = c.comma};
        if (c.name) options.name = c.name;
        EXPECT_EQ(remakecommand("P", options), c.command);
    }
}

}  // namespace
}  // namespace orrinth
