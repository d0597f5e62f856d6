/*
 * Runs the orrinth-gen command line through the gen and rungen helpers and checks its whole
 * contract. Argument mistakes give one stderr line and status 2, write failures give status 1, and
 * successful output is compared byte for byte against single-seed runs, fixtures or rewritten
 * copies. GenEnvironment lets a test supply the entropy, the stdout and stderr terminal answers
 * and a sweep callback, so drawn seeds, progress and folder cleanup can be observed. The GenOutput
 * fixture gives each file-writing test a fresh per-process folder that is removed afterwards. The
 * helpers commaed, commaedsvg, expectcommaed and readall build the expected decimal-comma forms
 * and read files back.
 */
#include "cli/gen.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/formats.h"
#include "cli/lastresort.h"
#include "cli/progress.h"
#include "clitestutil.h"
#include "core/namelimit.h"
#include "flow/generation.h"
#include "mapfile/noteparts.h"
#include "readout/plaintext.h"
#include "readout/rtf.h"
#include "version.h"

namespace orrinth {
namespace {

namespace fs = std::filesystem;

// Each argument list is wrong in one way: an unknown option or stray word, a missing value, a seed
// or count that is not plain decimal within unsigned 64 bits, an unknown or wrongly cased format,
// a repeated or valued flag, jobs outside 1 to 256, an empty output path or a negative continue.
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
        {"--jobs", "0"},
        {"--jobs", "-2"},
        {"--jobs", "two"},
        {"--jobs", "257"},
        {"--output", ""},
        {"--continue", "-1"},
    };
    // Every case must fail with status 2 and print nothing on stdout. Stderr must start with the
    // program prefix, and its only newline must be the last character, so even the value holding a
    // newline cannot split the message.
    for (const auto& args : cases) {
        const GenRun run = gen(args);
        // The last argument labels any failing expectation, so the output shows which case broke.
        const std::string what = args.back();
        EXPECT_EQ(run.status, 2) << what;
        EXPECT_EQ(run.out, "") << what;
        EXPECT_EQ(run.err.rfind("orrinth-gen: ", 0), 0U) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
    // Beyond the shape, the message must name the offending option and quote the rejected value.
    EXPECT_NE(gen({"--count", "0"}).err.find("--count"), std::string::npos);
    EXPECT_NE(gen({"--format", "xml"}).err.find("'xml'"), std::string::npos);
}

// Each case pins the whole stderr line, so the exact wording of every message is part of the
// contract.
TEST(Gen, MistakesNameTheOptionAndTheFault) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // arguments, the whole line on stderr after "orrinth-gen: "
    const Case cases[] = {
        {{"--seed", "--count", "3"}, "--seed needs a value: --seed N"},
        {{"--count"}, "--count needs a value: --count N"},
        {{"--format=json=x"},
         "--format must be text, rtf, json, svg, markdown, orrmap, t5, t5-metadata or pdf, not "
         "'json=x'"},
        {{"--format", "svg", "--count", "2"},
         "--format svg with --count above 1 writes one file per system: name an existing "
         "folder with --output FOLDER"},
        {{"--format", "svg", "--count", "2", "--output", "/nonexistent/pictures"},
         "--format svg with --count above 1 needs --output to name an existing folder, not "
         "'/nonexistent/pictures'"},
        {{"--format", "svg", "--layout", "a4"}, "--layout must be screen or print, not 'a4'"},
        {{"--layout", "print"}, "--layout needs --format svg or pdf"},
        {{"--format", "pdf", "--paper", "a5"}, "--paper must be a4 or letter, not 'a5'"},
        {{"--format", "svg", "--paper", "letter"}, "--paper needs --format pdf"},
        {{"--map", "subsector", "--format", "rtf"},
         "--format rtf does not go with --map: use text, json, svg, markdown, orrmap, t5, "
         "t5-metadata or pdf"},
        {{"--jobs", "0"}, "--jobs must be a whole number from 1 to 256, not '0'"},
        {{"--jobs", "-1"}, "--jobs must be a whole number from 1 to 256, not '-1'"},
        {{"--jobs=two"}, "--jobs must be a whole number from 1 to 256, not 'two'"},
        {{"--seed", "1", "--seed=2"}, "--seed is given more than once"},
        {{"--core=yes"}, "--core takes no value, not 'yes'"},
        {{"--decimal-comma=yes"}, "--decimal-comma takes no value, not 'yes'"},
        {{"--map", "subsector", "--decimal-comma"},
         "--decimal-comma does not go with --map: a map's files write a decimal point, as the "
         "map window saves them"},
        {{"--bogus"}, "unknown option '--bogus' (see --help)"},
        {{"-x"}, "unexpected argument '-x': orrinth-gen takes only options (see --help)"},
        {{"--count", "3\x1b[2J"},
         "--count must be a whole number from 1 to " + std::to_string(UINT64_MAX) +
             ", not '3?[2J'"},
        {{"--name", "Kal\x1b]0;owned\aora"},
         "--name holds the control character U+001B at character 4; remove it from the name"},
    };
    // In an echoed value a control byte is printed as a question mark, as the count case shows.
    // The name case is refused outright, naming the code point and its 1-based character position.
    // The count's upper bound in its message is built from UINT64_MAX, so it follows the type's
    // maximum.
    for (const Case& c : cases) {
        const GenRun run = gen(c.args);
        SCOPED_TRACE(c.message);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "orrinth-gen: " + c.message + "\n");
        EXPECT_EQ(run.out, "");
    }
}

// A failed write to stdout must end with status 1 and the system's reason, even for --help and
// --version.
TEST(Gen, StandardOutputFailureGivesTheReason) {
    // The process id in the folder name keeps concurrent test processes from sharing a folder.
    const fs::path dir = fs::temp_directory_path() / ("orrinth-full-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path full = dir / "full";
    // The node is a character device named full, and the expectation below requires its writes to
    // fail with No space left on device. Creating a device node needs privileges, so without them
    // the folder is removed and the test is skipped.
    if (::mknod(full.c_str(), S_IFCHR | 0666, ::makedev(1, 7)) != 0) {
        fs::remove_all(dir);
        GTEST_SKIP() << "mknod needs privileges";
    }
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--seed", "1", "--count", "3"}, {"--help"}, {"--version"}}) {
        SCOPED_TRACE(args.front());
        std::ofstream out(full, std::ios::binary);
        std::ostringstream err;
        // rungen gets the device stream as stdout and a string stream as stderr, and must report
        // the failure itself with status 1.
        EXPECT_EQ(rungen(args, out, err), 1);
        EXPECT_EQ(err.str(),
                  "orrinth-gen: cannot write the standard output: No space left on device\n");
    }
    fs::remove_all(dir);
}

// Help must list every documented option, end with an examples section of exactly three newlines,
// and take priority over all other arguments.
TEST(Gen, HelpListsTheOptions) {
    const GenRun run = gen({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    for (const char* option :
         {"--name", "--core", "--dark", "--nova", "--seed", "--continue", "--count", "--format",
          "--jobs", "--output", "--decimal-comma", "--version"}) {
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
    }
    const std::string examples = run.out.substr(run.out.find("Examples:"));
    EXPECT_EQ(std::count(examples.begin(), examples.end(), '\n'), 3) << examples;
    // --help placed after a seed and before an unknown option still prints the same help, so help
    // wins even over an argument that would otherwise be an error.
    EXPECT_EQ(gen({"--seed", "1", "--help", "--bogus"}).out, run.out);
}

// --version takes priority over --count and prints only the program name and the project's version
// constant.
TEST(Gen, VersionIsTheProjectVersion) {
    const GenRun run = gen({"--count", "2", "--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, std::string("orrinth-gen ") + kVersion + "\n");
    EXPECT_EQ(run.err, "");
}

// A run of N systems from seed S equals the runs of seeds S to S+N-1 joined together. Text runs
// are joined with kSystemSeparator between them, and JSON runs are one line per system with
// nothing between. Example: seed 7 with count 3 equals seeds 7, 8 and 9.
TEST(Gen, EachSystemIsItsOwnSeed) {
    const GenRun three = gen({"--seed", "7", "--count", "3"});
    ASSERT_EQ(three.status, 0) << three.err;
    EXPECT_EQ(three.err, "");
    std::string joined;
    for (const char* seed : {"7", "8", "9"}) {
        // The separator goes only between systems, never before the first or after the last.
        if (!joined.empty()) joined += kSystemSeparator;
        joined += gen({"--seed", seed}).out;
    }
    EXPECT_EQ(three.out, joined);
    // Repeating the same run must give the same bytes, so the output depends only on the
    // arguments.
    EXPECT_EQ(gen({"--seed", "7", "--count", "3"}).out, three.out);

    const GenRun rtf = gen({"--seed", "7", "--count", "3", "--format", "rtf"});
    // RTF must be exactly the text output wrapped by rtfdocument, with no content of its own.
    EXPECT_EQ(rtf.out, rtfdocument(three.out));

    const GenRun json = gen({"--seed", "7", "--count", "3", "--format", "json"});
    EXPECT_EQ(json.out, gen({"--seed", "7", "--format", "json"}).out +
                            gen({"--seed", "8", "--format", "json"}).out +
                            gen({"--seed", "9", "--format", "json"}).out);
    // Three systems give exactly three newline-terminated JSON lines.
    EXPECT_EQ(std::count(json.out.begin(), json.out.end(), '\n'), 3);
}

// The seed after the largest 64-bit value wraps to 0. With seed 18446744073709551615 and count 2,
// the first line keeps that seed and the second equals a plain seed-0 run.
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

// Seeds drawn from entropy must stay below 2^53, so a JSON reader that parses numbers as doubles
// gets every seed back exactly.
TEST(Gen, DrawnSeedsSurviveJsonDoubles) {
    // 2^53 is the point above which a double can no longer hold every integer.
    constexpr std::uint64_t kExact = std::uint64_t{1} << 53;
    struct Case {
        std::uint64_t entropy;
        std::uint64_t count;
    };
    // raw entropy, systems in the run
    const Case cases[] = {{UINT64_MAX, 1}, {kExact - 1, 1}, {kExact - 1, 3}, {kExact + 2, 5}};
    // The cases sit at the top of the range and around 2^53. Counts above 1 require every
    // following seed, not just the drawn one, to stay below the bound.
    for (const Case& c : cases) {
        GenEnvironment env;
        env.entropy = [&] { return c.entropy; };
        const GenRun run = gen({"--count", std::to_string(c.count), "--format", "json"}, env);
        std::istringstream lines(run.out);
        std::uint64_t systems = 0;
        for (std::string line; std::getline(lines, line); ++systems) {
            const auto seed = nlohmann::json::parse(line)["seed"].get<std::uint64_t>();
            EXPECT_LT(seed, kExact) << c.entropy;
            // The round trip through double checks exactness directly, alongside the bound.
            EXPECT_EQ(static_cast<std::uint64_t>(static_cast<double>(seed)), seed);
        }
        // Every requested system must produce its own line.
        EXPECT_EQ(systems, c.count);
    }
    // For entropy 123 and the largest possible count, the drawn seed is expected to be 0.
    EXPECT_EQ(drawnseed(123, UINT64_MAX), 0U);
}

// Without --seed, the seed comes from env.entropy and is reported on stderr, so the run can be
// repeated. JSON carries the seed in its seed field, and JSON's stderr is not checked here.
TEST(Gen, WithoutSeedTheDrawnSeedIsReported) {
    GenEnvironment env;
    env.entropy = [] { return std::uint64_t{123456789}; };
    const GenRun text = gen({"--name", "Kalora"}, env);
    EXPECT_EQ(text.status, 0);
    EXPECT_EQ(text.err, "seed: 123456789\n");
    // Giving the reported seed explicitly must reproduce the same readout.
    EXPECT_EQ(text.out, gen({"--name", "Kalora", "--seed", "123456789"}).out);

    const GenRun json = gen({"--format", "json"}, env);
    EXPECT_EQ(nlohmann::json::parse(json.out)["seed"], 123456789U);
}

// --core, --dark and --nova must reach the JSON fields coreregion, darkregion and nearnova. The
// name becomes starname and opens the text readout.
TEST(Gen, FlagsAndNameReachTheGeneration) {
    const GenRun run =
        gen({"--seed", "5", "--core", "--dark", "--nova", "--name", "Kalora", "--format", "json"});
    const auto j = nlohmann::json::parse(run.out);
    EXPECT_EQ(j["starname"], "Kalora");
    EXPECT_TRUE(j["coreregion"] && j["darkregion"] && j["nearnova"]);
    EXPECT_EQ(gen({"--seed", "5", "--name", "Kalora"}).out.rfind("Kalora is a ", 0), 0U);
}

// --continue N is the windows' Nth further press of "Continue" on the same seed.
TEST(Gen, ContinueMakesTheWindowsLaterPresses) {
    const std::vector<std::string> kalora{"--seed", "42", "--name", "Kalora", "--dark"};
    // with prepends the fixed Kalora arguments, so each call differs only in what it adds.
    const auto with = [&](std::vector<std::string> more) {
        more.insert(more.begin(), kalora.begin(), kalora.end());
        return gen(more).out;
    };
    // --continue 0 is the same as leaving the option out.
    EXPECT_EQ(with({"--continue", "0"}), with({}));

    // generate is called directly with seed 42, two further presses, the name and a flag triple.
    // Its combined texts must equal the command line's --continue 2 output, so the command line
    // adds nothing beyond the library's generation.
    const Generation pressed = generate({42, 2, "Kalora", {false, true, false}, {}});
    EXPECT_EQ(with({"--continue", "2"}), combinedtext(pressed.texts));

    const auto json = nlohmann::json::parse(with({"--continue", "2", "--format", "json"}));
    EXPECT_EQ(json["continue"], 2U);
    // The continue field is present in JSON with --continue and absent without it.
    EXPECT_FALSE(nlohmann::json::parse(with({"--format", "json"})).contains("continue"));
}

// "2.5" as a comma locale writes it, "2,5": every point between two digits.
std::string commaed(std::string text) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    // Only points with a digit on both sides change, so the first and last characters are never
    // candidates. A sentence-ending point or a leading ".5" stays as it is. Example: "v2.5."
    // becomes "v2,5.".
    for (std::size_t i = 1; i + 1 < text.size(); ++i)
        if (text[i] == '.' && digit(text[i - 1]) && digit(text[i + 1])) text[i] = ',';
    return text;
}

// The comma reaches every number a person reads and nothing else: the SVG's
// markup and JSON's numbers stay as they were, and the note's command asks for it.
void expectcommaed(const nlohmann::json& point, const nlohmann::json& comma) {
    // Strings are compared after the same comma rewrite, and arrays and objects are walked
    // pairwise in iteration order. Numbers, booleans and null must be identical, which keeps JSON
    // numbers with their points.
    if (point.is_string()) {
        EXPECT_EQ(comma, commaed(point.get<std::string>()));
    } else if (point.is_structured()) {
        // ASSERT returns from this call on a size mismatch, before the paired walk could run past
        // the shorter container.
        ASSERT_EQ(point.size(), comma.size());
        for (auto p = point.begin(), c = comma.begin(); p != point.end(); ++p, ++c)
            expectcommaed(*p, *c);
    } else {
        EXPECT_EQ(comma, point);
    }
}

// Rewrites only the text between tags and copies each tag from '<' to '>' unchanged, so numbers in
// attributes and markup keep their points.
std::string commaedsvg(const std::string& svg) {
    std::string out;
    for (std::size_t at = 0; at < svg.size();) {
        // When no '<' remains, tag is npos, so substr takes the rest of the string and the break
        // below ends the loop.
        const std::size_t tag = svg.find('<', at);
        out += commaed(svg.substr(at, tag - at));
        if (tag == std::string::npos) break;
        // end is one past the closing '>', where the next stretch of text begins.
        const std::size_t end = svg.find('>', tag) + 1;
        out += svg.substr(tag, end - tag);
        at = end;
    }
    return out;
}

// For three seeds, --decimal-comma must equal the plain output with the comma rewrite applied. It
// covers all of text and RTF and SVG text outside tags. In markdown it covers everything except
// the checksum marker and the recorded command, and in JSON it covers strings only.
TEST(Gen, DecimalCommaWritesNumbersForPeopleOnly) {
    for (const char* seed : {"5", "48", "4699329673932938"}) {
        const auto run = [&](const char* format, bool comma) {
            std::vector<std::string> args{"--seed", seed, "--format", format};
            if (comma) args.emplace_back("--decimal-comma");
            const GenRun made = gen(args);
            EXPECT_EQ(made.status, 0) << made.err;
            return made.out;
        };
        SCOPED_TRACE(seed);
        const std::string text = run("text", false);
        // Requires the text to hold at least one decimal number, otherwise every comparison below
        // would pass trivially.
        ASSERT_NE(commaed(text), text);
        EXPECT_EQ(run("text", true), commaed(text));
        EXPECT_EQ(run("rtf", true), commaed(run("rtf", false)));
        EXPECT_EQ(run("svg", true), commaedsvg(run("svg", false)));
        std::string note = commaed(run("markdown", false));
        const std::string command = std::string("orrinth-gen --seed ") + seed;
        // The note records the command that made it, so the expected note gets --decimal-comma
        // appended right after the seed.
        note.replace(note.find(command), command.size(), command + " --decimal-comma");
        // The begin marker's checksum covers the numbers, so only the text around it can agree.
        EXPECT_EQ(unmarkednote(noteparts(run("markdown", true))), unmarkednote(noteparts(note)));
        expectcommaed(nlohmann::json::parse(run("json", false)),
                      nlohmann::json::parse(run("json", true)));
    }
}

// Names from empty up to kMaxNameChars long, in any script or holding RTF syntax, must appear
// unchanged in text, RTF and JSON. Each byte of an invalid sequence becomes its own U+FFFD: the
// cut-short case's two leftover bytes give two replacement characters, while a genuine U+FFFD
// passes through as one.
TEST(Gen, NamesOfAnyLengthOrScript) {
    struct Case {
        const char* what;
        std::string name;
        std::string shown;  // the name in every output
    };
    const std::string fffd = "\xEF\xBF\xBD";
    // case, --name, the name as the outputs hold it
    const Case cases[] = {
        {"empty", "", ""},
        {"long", std::string(kMaxNameChars, 'x'), std::string(kMaxNameChars, 'x')},
        {"Arabic", "\xD8\xA7\xD9\x84\xD9\x86\xD8\xAC\xD9\x85",
         "\xD8\xA7\xD9\x84\xD9\x86\xD8\xAC\xD9\x85"},
        {"emoji", "\xF0\x9F\x8C\x9F Star", "\xF0\x9F\x8C\x9F Star"},
        {"RTF syntax", "{\\b Bold} \\par", "{\\b Bold} \\par"},
        {"stray bytes", "bad \xFF\xC3 bytes", "bad " + fffd + fffd + " bytes"},
        {"cut short", "cut \xE2\x82", "cut " + fffd + fffd},
        {"overlong", "\xC0\xAF", fffd + fffd},
        {"surrogate", "\xED\xA0\x80", fffd + fffd + fffd},
        {"U+FFFD itself", fffd, fffd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const GenRun text = gen({"--seed", "3", "--name", c.name});
        ASSERT_EQ(text.status, 0);
        // The text readout begins with the name followed by " is a ".
        EXPECT_EQ(text.out.rfind(c.shown + " is a ", 0), 0U);
        // Lines end in CRLF. The star's line starts with the name alone or with an " A" after it,
        // so either form is accepted.
        const bool starline = text.out.find("\r\n" + c.shown + ", a ") != std::string::npos ||
                              text.out.find("\r\n" + c.shown + " A, a ") != std::string::npos;
        EXPECT_TRUE(starline);

        // For every name, RTF must still be just the wrapped text, so braces and backslashes in a
        // name are escaped the same way as the rest of the text.
        EXPECT_EQ(gen({"--seed", "3", "--name", c.name, "--format", "rtf"}).out,
                  rtfdocument(text.out));

        const GenRun json = gen({"--seed", "3", "--name", c.name, "--format", "json"});
        ASSERT_EQ(json.status, 0);
        EXPECT_EQ(nlohmann::json::parse(json.out)["starname"], c.shown);
    }
    // --name= with nothing after the sign means the same as a separate empty value.
    EXPECT_EQ(gen({"--seed", "3", "--name="}).out, gen({"--seed", "3", "--name", ""}).out);
}

// A C0 control, DEL or C1 control anywhere in the name is refused with status 2. The message names
// the code point and its 1-based position counted in characters, not bytes.
TEST(Gen, ControlCharactersInTheNameAreRefused) {
    struct Case {
        std::string name;
        const char* character;
        int position;
    };
    // --name, the character named, its 1-based position in characters
    const Case cases[] = {
        {"two\nlines", "U+000A", 4},
        {"tab\there", "U+0009", 4},
        {"\x1b[31mred", "U+001B", 1},
        {"bell\a", "U+0007", 5},
        {"car\rriage", "U+000D", 4},
        {"del\x7f", "U+007F", 4},
        {"\xC3\xA9t\xC3\xA9\xC2\x9B", "U+009B", 4},  // C1 CSI after two accented letters
        {"\xFF\x01", "U+0001", 2},                   // a stray byte counts as one character
    };
    // Example: in the C1 case a two-byte letter, a 't' and another two-byte letter come first, so
    // the control is character 4 even though it starts at the sixth byte.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.character);
        const GenRun run = gen({"--seed", "3", "--name", c.name});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, std::string("orrinth-gen: --name holds the control character ") +
                               c.character + " at character " + std::to_string(c.position) +
                               "; remove it from the name\n");
    }
}

// Splitting 23 systems across 1, 2, 7 or 256 jobs must give byte-identical output in every format,
// including more jobs than systems. The output order must therefore never depend on which job
// finishes first.
TEST(Gen, EveryJobCountGivesTheSameBytes) {
    for (const char* format : {"text", "rtf", "json"}) {
        const std::vector<std::string> args = {"--seed", "40",       "--count", "23",
                                               "--nova", "--format", format};
        const auto withjobs = [&](const char* jobs) {
            std::vector<std::string> a = args;
            a.insert(a.end(), {"--jobs", jobs});
            const GenRun run = gen(a);
            EXPECT_EQ(run.status, 0) << run.err;
            return run.out;
        };
        const std::string one = withjobs("1");
        SCOPED_TRACE(format);
        EXPECT_EQ(withjobs("2"), one);
        EXPECT_EQ(withjobs("7"), one);
        EXPECT_EQ(withjobs("256"), one);
    }
}

// Reads the whole file as raw bytes; if the file cannot be opened, the result is an empty string.
std::string readall(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A single SVG goes to stdout and must match its fixture, with screen as the default layout and
// print matching its own fixture. With --count above 1 and a folder as --output, each system
// becomes <seed>.svg, and --into-existing lets the run write into a folder that already holds
// files.
TEST(Gen, SvgPicturesGoOnePerSeedIntoTheFolder) {
    const GenRun one = gen({"--seed", "22", "--format", "svg"});
    ASSERT_EQ(one.status, 0) << one.err;
    EXPECT_EQ(one.out, readall(fs::path(ORRINTH_FIXTURES_DIR) / "diagram-seed22.svg"));
    EXPECT_EQ(gen({"--seed", "22", "--format", "svg", "--layout", "screen"}).out, one.out);
    EXPECT_EQ(gen({"--seed", "651", "--format", "svg", "--layout=print"}).out,
              readall(fs::path(ORRINTH_FIXTURES_DIR) / "diagram-seed651-print.svg"));

    const fs::path folder =
        fs::temp_directory_path() / ("orrinth-svg-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directory(folder);
    // A stale 20.svg is planted so the run must replace it rather than keep it.
    std::ofstream(folder / "20.svg") << "an older picture";
    const GenRun run = gen({"--seed", "20", "--count", "3", "--format", "svg", "--jobs", "2",
                            "--output", folder.string(), "--into-existing"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    // Exactly one file per seed must be left, with no temporary among them.
    EXPECT_EQ(names, (std::vector<std::string>{"20.svg", "21.svg", "22.svg"}));
    // The folder's file for seed 22 must equal the single-run stdout picture checked above.
    EXPECT_EQ(readall(folder / "22.svg"), one.out);
    EXPECT_EQ(readall(folder / "20.svg"), gen({"--seed", "20", "--format", "svg"}).out);
    fs::remove_all(folder);
}

// Each test gets an empty folder named with the process id, cleared before the test and removed
// after it. entries() sorts the names so expectations do not depend on directory order.
class GenOutput : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("orrinth-gen-test-" + std::to_string(::getpid()));
        // Removing first clears anything an earlier process with the same id left behind.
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

// --output FILE must receive exactly the stdout bytes, replace the old content and keep the
// existing file's permission bits, without leaving a temporary beside it.
TEST_F(GenOutput, FileGetsExactlyWhatStdoutWould) {
    const fs::path file = dir_ / "systems.jsonl";
    { std::ofstream(file) << "old content"; }
    // Unusual permission bits make it visible if the file were recreated with default ones.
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

// Writing into a missing folder or onto a folder fails with status 1. The message quotes the path
// and gives the system's reason, and no file is left behind.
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

// A temporary that no run holds locked was left by a run killed outright.
TEST_F(GenOutput, LeftoversOfKilledRunsAreRemoved) {
    // Three possible leftovers: one unlocked, one locked and one with a shorter suffix. Only the
    // unlocked Abc123 is expected to be removed.
    for (const char* name : {".orrinth-gen.Abc123", ".orrinth-gen.Held01", ".orrinth-gen.short"}) {
        std::ofstream(dir_ / name) << "partial";
    }
    const int held = ::open((dir_ / ".orrinth-gen.Held01").c_str(), O_RDONLY);
    // An exclusive flock held on Held01 marks it as belonging to a live run, so the sweep must
    // leave it. The lock stays held until the run has finished.
    ASSERT_EQ(::flock(held, LOCK_EX), 0);  // a run still in progress
    const GenRun run = gen({"--seed", "1", "--output", (dir_ / "out.txt").string()});
    ::close(held);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(entries(),
              (std::vector<std::string>{".orrinth-gen.Held01", ".orrinth-gen.short", "out.txt"}));
}

// However many files a run writes into a folder, it looks through it once.
TEST_F(GenOutput, AFolderIsSweptOncePerRun) {
    // A leftover temporary gives the sweep something to remove.
    std::ofstream(dir_ / ".orrinth-gen.Abc123") << "partial";
    GenEnvironment env;
    std::vector<std::string> swept;
    // env.swept records each folder the run sweeps.
    env.swept = [&](const std::string& folder) { swept.push_back(folder); };
    const GenRun run = gen({"--seed", "1", "--count", "40", "--format", "svg", "--jobs", "2",
                            "--output", dir_.string()},
                           env);
    EXPECT_EQ(run.status, 0) << run.err;
    // Forty pictures written by two jobs must still sweep the folder exactly once.
    EXPECT_EQ(swept, std::vector<std::string>{dir_.string()});
    EXPECT_EQ(entries().size(), 40U);  // the leftover went at the first picture
}

// An output of "-" means stdout, not a file named "-". The current folder is switched to the test
// folder, so a stray file named "-" would show up in entries().
TEST_F(GenOutput, DashIsTheStandardOutput) {
    const fs::path before = fs::current_path();
    fs::current_path(dir_);
    const GenRun run = gen({"--seed", "4", "--output", "-"});
    // The working folder is restored before any check runs.
    fs::current_path(before);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, gen({"--seed", "4"}).out);
    EXPECT_TRUE(entries().empty());
}

// A percentage rewritten in place would land inside a readout on the same terminal.
TEST_F(GenOutput, ProgressNeverOnTheTerminalTheReadoutGoesTo) {
    struct Case {
        bool stderrterminal;
        bool stdoutterminal;
        bool tofile;
        bool shown;
    };
    // stderr a terminal, stdout a terminal, --output FILE, progress shown
    const Case cases[] = {
        {true, false, false, true},
        {true, true, false, false},
        {true, true, true, true},
        {false, false, true, false},
    };
    // Progress shows when stderr is a terminal and stdout is not, or when the readout goes to a
    // file. It is hidden when both streams are terminals writing stdout, and it never shows when
    // stderr is not a terminal.
    for (const Case& c : cases) {
        GenEnvironment env;
        env.stderrterminal = c.stderrterminal;
        env.stdoutterminal = c.stdoutterminal;
        // Uses 1000 systems on one job. GenProgress shows 999 stays silent, so 1000 is the
        // smallest total here that shows progress.
        std::vector<std::string> args = {"--seed", "1", "--count", "1000", "--jobs", "1"};
        if (c.tofile) args.insert(args.end(), {"--output", (dir_ / "out.txt").string()});
        const GenRun run = gen(args, env);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err.find("100% (1000 of 1000 systems)") != std::string::npos, c.shown)
            << c.stderrterminal << c.stdoutterminal << c.tofile;
    }
}

// Where a failed allocation cannot be thrown on (a destructor), the run still
// ends as orrinth-gen's own.
TEST(GenLastResort, AFailedAllocationInADestructorIsOneLine) {
    // Calling through a volatile function pointer makes the bad_alloc happen at run time, inside
    // the destructor below.
    static void (*volatile allocate)() = [] { throw std::bad_alloc(); };
    struct Flushes {
        // Destructors are noexcept by default, so this throw ends in std::terminate instead of
        // unwinding.
        ~Flushes() { allocate(); }
    };
    const auto run = [] {
        // endoutofmemoryquietly must turn that termination into the single out-of-memory line with
        // exit code 1.
        endoutofmemoryquietly();
        Flushes flushes;
    };
    // EXPECT_EXIT runs the lambda in a child process, and the anchored pattern requires stderr to
    // be exactly that one line.
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(1), "^orrinth-gen: out of memory\n$");
}

// Progress shows only on a terminal and only for long runs; 999 systems stay silent. When shown,
// it writes one carriage-return-led update per whole percent from 0 to 100, then a final newline.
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
        // done is called with every running count, as a run reports each finished system.
        for (std::uint64_t i = 1; i <= c.total; ++i) progress.done(i);
        progress.finish();
        const std::string shown = err.str();
        if (!c.shown) {
            EXPECT_EQ(shown, "") << c.total;
            continue;
        }
        EXPECT_EQ(std::count(shown.begin(), shown.end(), '\r'), 101);  // 0% .. 100%
        const std::string last = "\rorrinth-gen: 100% (5000 of 5000 systems)\n";
        // The last update is the full 100% line, ended by the newline that finish writes.
        EXPECT_EQ(shown.substr(shown.size() - last.size()), last);
    }
}

}  // namespace
}  // namespace orrinth
