#include "cli/gen.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/outputsink.h"
#include "cli/progress.h"
#include "cli/systemwriter.h"
#include "clitestutil.h"
#include "readout/plaintext.h"
#include "readout/rtf.h"

namespace orrinth {
namespace {

namespace fs = std::filesystem;

TEST(Gen, BadInputIsOneLineAndStatusTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"stray"},
        {"--seed"},
        {"--name"},
        {"--seed", "abc"},
        {"--seed", "-1"},
        {"--seed", "1e3"},
        {"--seed", " 5"},
        {"--seed", "0x10"},
        {"--seed", "18446744073709551616"},
        {"--count", "0"},
        {"--count", "-3"},
        {"--count", "2.5"},
        {"--count", "99999999999999999999"},
        {"--count", "many\nlines"},
        {"--format", "xml"},
        {"--format", "TEXT"},
        {"--core", "--core=maybe"},
    };
    for (const auto& args : cases) {
        const GenRun run = gen(args);
        const std::string what = args.back();
        EXPECT_EQ(run.status, 2) << what;
        EXPECT_EQ(run.out, "") << what;
        EXPECT_EQ(run.err.rfind("orrinth-gen: ", 0), 0U) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
    EXPECT_NE(gen({"--count", "0"}).err.find("--count"), std::string::npos);
    EXPECT_NE(gen({"--format", "xml"}).err.find("'xml'"), std::string::npos);
}

TEST(Gen, HelpListsTheOptions) {
    const GenRun run = gen({"--help"});
    EXPECT_EQ(run.status, 0);
    for (const char* option :
         {"--name", "--core", "--dark", "--nova", "--seed", "--count", "--format", "--output"}) {
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
    }
}

TEST(Gen, EachSystemIsItsOwnSeed) {
    const GenRun three = gen({"--seed", "7", "--count", "3"});
    ASSERT_EQ(three.status, 0) << three.err;
    EXPECT_EQ(three.err, "");
    std::string joined;
    for (const char* seed : {"7", "8", "9"}) {
        if (!joined.empty()) joined += kSystemSeparator;
        joined += gen({"--seed", seed}).out;
    }
    EXPECT_EQ(three.out, joined);
    EXPECT_EQ(gen({"--seed", "7", "--count", "3"}).out, three.out);

    const GenRun rtf = gen({"--seed", "7", "--count", "3", "--format", "rtf"});
    EXPECT_EQ(rtf.out, rtfdocument(three.out));

    const GenRun json = gen({"--seed", "7", "--count", "3", "--format", "json"});
    EXPECT_EQ(json.out, gen({"--seed", "7", "--format", "json"}).out +
                            gen({"--seed", "8", "--format", "json"}).out +
                            gen({"--seed", "9", "--format", "json"}).out);
    EXPECT_EQ(std::count(json.out.begin(), json.out.end(), '\n'), 3);
}

TEST(Gen, SeedsWrapPastTheTop) {
    const GenRun run = gen({"--seed", "18446744073709551615", "--count", "2", "--format", "json"});
    ASSERT_EQ(run.status, 0);
    std::istringstream lines(run.out);
    std::string first, second;
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_EQ(nlohmann::json::parse(first)["seed"], 18446744073709551615ULL);
    EXPECT_EQ(second + "\n", gen({"--seed", "0", "--format", "json"}).out);
}

TEST(Gen, WithoutSeedTheDrawnSeedIsReported) {
    GenEnvironment env;
    env.entropy = [] { return std::uint64_t{123456789}; };
    const GenRun text = gen({"--name", "Kalora"}, env);
    EXPECT_EQ(text.status, 0);
    EXPECT_EQ(text.err, "seed: 123456789\n");
    EXPECT_EQ(text.out, gen({"--name", "Kalora", "--seed", "123456789"}).out);

    const GenRun json = gen({"--format", "json"}, env);
    EXPECT_EQ(nlohmann::json::parse(json.out)["seed"], 123456789U);
}

TEST(Gen, FlagsAndNameReachTheGeneration) {
    const GenRun run =
        gen({"--seed", "5", "--core", "--dark", "--nova", "--name", "Kalora", "--format", "json"});
    const auto j = nlohmann::json::parse(run.out);
    EXPECT_EQ(j["starname"], "Kalora");
    EXPECT_TRUE(j["coreregion"] && j["darkregion"] && j["nearnova"]);
    EXPECT_EQ(gen({"--seed", "5", "--name", "Kalora"}).out.rfind("Kalora is a ", 0), 0U);
}

TEST(Gen, NamesOfAnyLengthOrScript) {
    const std::string names[] = {
        "",
        std::string(100000, 'x'),
        "\xD8\xA7\xD9\x84\xD9\x86\xD8\xAC\xD9\x85",  // Arabic
        "\xF0\x9F\x8C\x9F Star",                     // emoji
        "{\\b Bold} \\par",
        "bad \xFF\xC3 bytes",
        "two\nlines",
    };
    for (const std::string& name : names) {
        const std::string shown = name.substr(0, 20);
        const GenRun text = gen({"--seed", "3", "--name", name});
        ASSERT_EQ(text.status, 0) << shown;
        EXPECT_EQ(text.out.rfind(plaintextdocument(name) + " is a ", 0), 0U) << shown;
        const std::string lines = plaintextdocument(name);
        const bool starline = text.out.find("\r\n" + lines + ", a ") != std::string::npos ||
                              text.out.find("\r\n" + lines + " A, a ") != std::string::npos;
        EXPECT_TRUE(starline) << shown;

        EXPECT_EQ(gen({"--seed", "3", "--name", name, "--format", "rtf"}).out,
                  rtfdocument(text.out))
            << shown;

        const GenRun json = gen({"--seed", "3", "--name", name, "--format", "json"});
        ASSERT_EQ(json.status, 0) << shown;
        const auto j = nlohmann::json::parse(json.out);  // throws on invalid UTF-8
        const std::string expected =
            name == "bad \xFF\xC3 bytes" ? "bad \xEF\xBF\xBD\xEF\xBF\xBD bytes" : name;
        EXPECT_EQ(j["starname"], expected) << shown;
    }
}

std::string readall(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class GenOutput : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("orrinth-gen-test-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path dir_;
};

TEST_F(GenOutput, FileGetsExactlyWhatStdoutWould) {
    const fs::path file = dir_ / "systems.jsonl";
    { std::ofstream(file) << "old content"; }
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const GenRun run =
        gen({"--seed", "11", "--count", "2", "--format", "json", "--output", file.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(readall(file), gen({"--seed", "11", "--count", "2", "--format", "json"}).out);
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(entries(), std::vector<std::string>{"systems.jsonl"});  // no temporary left
}

TEST_F(GenOutput, UnwritableTargetNamesPathAndReason) {
    struct Case {
        fs::path target;
        const char* reason;
    };
    // target, the operating system's reason
    const Case cases[] = {
        {dir_ / "missing" / "out.txt", "No such file or directory"},
        {dir_, "Is a directory"},
    };
    for (const Case& c : cases) {
        const GenRun run = gen({"--seed", "1", "--output", c.target.string()});
        EXPECT_EQ(run.status, 1) << c.target;
        EXPECT_EQ(run.err,
                  "orrinth-gen: cannot write '" + c.target.string() + "': " + c.reason + "\n");
        EXPECT_EQ(run.out, "");
    }
    EXPECT_TRUE(entries().empty());
}

// The target keeps its old content and no temporary is left behind.
TEST_F(GenOutput, InterruptedRunLeavesTheTargetAlone) {
    const fs::path file = dir_ / "out.txt";
    std::ofstream(file) << "old content";
    const auto interrupted = [&] {
        std::string error;
        const auto sink = filesink(file.string(), error);
        sink->write("partial");
        std::raise(SIGINT);
    };
    EXPECT_EXIT(interrupted(), ::testing::KilledBySignal(SIGINT), "");
    EXPECT_EQ(entries(), std::vector<std::string>{"out.txt"});
    EXPECT_EQ(readall(file), "old content");
}

TEST(GenProgress, ShownOnATerminalForLongRunsOnly) {
    struct Case {
        std::uint64_t total;
        bool terminal;
        bool shown;
    };
    // systems, stderr is a terminal, progress shown
    const Case cases[] = {{5000, true, true}, {5000, false, false}, {999, true, false}};
    for (const Case& c : cases) {
        std::ostringstream err;
        Progress progress(err, c.total, c.terminal);
        for (std::uint64_t i = 1; i <= c.total; ++i) progress.done(i);
        progress.finish();
        const std::string shown = err.str();
        if (!c.shown) {
            EXPECT_EQ(shown, "") << c.total;
            continue;
        }
        EXPECT_EQ(std::count(shown.begin(), shown.end(), '\r'), 101);  // 0% .. 100%
        const std::string last = "\rorrinth-gen: 100% (5000 of 5000 systems)\n";
        EXPECT_EQ(shown.substr(shown.size() - last.size()), last);
    }
}

}  // namespace
}  // namespace orrinth
