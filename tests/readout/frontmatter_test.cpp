// Front matter is read by YAML parsers that know nothing of this program: any
// name must come back as the same string.
#include "readout/frontmatter.h"

#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include <string>
#include <vector>

namespace orrinth {
namespace {

// The YAML between the "---" lines.
YAML::Node parsed(const std::string& note) {
    // rfind at position 0 is a prefix test: the note must begin with "---\n".
    EXPECT_EQ(note.rfind("---\n", 0), 0U);
    // The search starts at 3 so that the opening "---" cannot be taken as the closing line.
    const std::size_t end = note.find("\n---\n", 3);
    EXPECT_NE(end, std::string::npos);
    // Example: for "---\nname: x\n---\n", end is 11 and substr(4, 8) yields "name: x\n", the text
    // between the two marker lines including its final newline.
    return YAML::Load(note.substr(4, end - 3));
}

TEST(FrontMatter, AnyTextReadsBackAsItself) {
    const std::vector<std::string> names = {
        "Kalora",
        "Kalora: \"x\" #1",
        "'single' and \"double\"",
        "back\\slash \\n \\u0041",
        "- not a list",
        "[not, a, list]",
        "{not: a map}",
        "&anchor *alias !tag %directive @at `tick` |pipe >fold",
        "---",
        "...",
        "",
        " spaces around ",
        "null",
        "~",
        "true",
        "no",
        "0x1F",
        "1e3",
        "Caf\xC3\xA9 \xD8\xA8 \xF0\x9F\x9A\x80",
        "tab\there, escape \x1B, delete \x7F, C1 \xC2\x85",
        "line\xE2\x80\xA8separator \xEF\xBB\xBF bom \xEF\xBF\xBF nonchar",
    };
    for (const std::string& name : names) {
        std::string note;
        FrontMatter yaml(note);
        yaml.text("name", name);
        yaml.list("aliases", {name, name});
        // The largest uint64 value checks that the number is written as plain digits that YAML
        // reads back into a uint64 unchanged.
        yaml.number("seed", 18446744073709551615ULL);
        yaml.end();
        const YAML::Node node = parsed(note);
        EXPECT_EQ(node["name"].as<std::string>(), name) << note;
        ASSERT_TRUE(node["aliases"].IsSequence()) << note;
        EXPECT_EQ(node["aliases"][1].as<std::string>(), name) << note;
        EXPECT_EQ(node["seed"].as<std::uint64_t>(), 18446744073709551615ULL);
    }
}

TEST(FrontMatter, BrokenBytesBecomeTheReplacementCharacter) {
    // The invalid byte \xFF and the truncated lead byte \xC3 at the end each become one U+FFFD.
    EXPECT_EQ(yamlquoted("a\xFF"
                         "b\xC3"),
              "\"a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD\"");
    EXPECT_EQ(yamlquoted("\x1B\xE2\x80\xA8"), "\"\\u001B\\u2028\"");
}

TEST(FrontMatter, EmptyListsAndTheClosingLine) {
    std::string note;
    FrontMatter yaml(note);
    yaml.list("flags", {});
    yaml.end();
    // An empty list is written as the flow form "[]", and end() writes the closing "---" followed
    // by a blank line.
    EXPECT_EQ(note, "---\nflags: []\n---\n\n");
    EXPECT_EQ(parsed(note)["flags"].size(), 0U);
}

}  // namespace
}  // namespace orrinth
