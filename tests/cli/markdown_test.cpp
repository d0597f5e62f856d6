// orrinth-gen --format markdown for one system: a note whose front matter a
// YAML parser reads back, whose facts are the readout's own lines and which
// pandoc renders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <set>

#include "markdowntestutil.h"
#include "readout/pandocrun.h"

namespace orrinth {
namespace {

using test::run;
using test::sequence;
using test::splitnote;

// The lines of a text, without their line ends.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(line);
    }
    return out;
}

struct NoteCase {
    std::string name;  // empty with `rolled`: the seed rolls it
    std::uint64_t seed;
    std::vector<std::string> flags;
    bool rolled = false;
};

// Names a YAML or Markdown reader would misread if written as they are.
const std::vector<NoteCase> kCases = {
    {"", 651, {}, true},
    {"Kalora", 1, {"--dark"}},
    {"Kalora: \"x\" #1", 3, {"--core", "--nova"}},
    {"- [ ] *not* a `list` | {x} &amp; $y$ @z", 100, {}},
    {"'quoted' \\ back\\slash ---", 30, {"--dark"}},
    {"Caf\xC3\xA9 \xD8\xA8 \xF0\x9F\x9A\x80", 12, {}},
    {"--dash", 13, {}},
};

std::vector<std::string> argsof(const NoteCase& c, const char* format) {
    std::vector<std::string> args = {"--seed", std::to_string(c.seed), "--format", format};
    if (!c.rolled) args.push_back("--name=" + c.name);
    args.insert(args.end(), c.flags.begin(), c.flags.end());
    return args;
}

TEST(MarkdownNote, FrontMatterHoldsTheSystem) {
    for (const NoteCase& c : kCases) {
        const test::Note note = splitnote(run(argsof(c, "markdown")));
        const nlohmann::json system = nlohmann::json::parse(run(argsof(c, "json")));
        const std::string text = run(argsof(c, "text"));
        const YAML::Node& front = note.front;
        const std::string name = system["starname"];
        ASSERT_TRUE(front.IsMap()) << c.name;
        EXPECT_EQ(front["name"].as<std::string>(), name);
        if (!c.rolled) {
            EXPECT_EQ(name, c.name);
        }
        EXPECT_EQ(sequence(front["aliases"]), std::vector<std::string>{name});
        EXPECT_EQ(front["seed"].as<std::uint64_t>(), c.seed);
        std::vector<std::string> flags;
        for (const std::string& flag : c.flags) flags.push_back(flag.substr(2));
        EXPECT_EQ(sequence(front["flags"]), flags) << c.name;
        EXPECT_EQ(front["stars"].as<int>(), system["numstars"].get<int>());
        EXPECT_EQ(front["startypes"].size(), front["stars"].as<std::size_t>());
        // The planets the readout lists, each with a heading of its own.
        const std::vector<std::string> readout = lines(text);
        const auto planets = static_cast<int>(
            std::count_if(readout.begin(), readout.end(),
                          [](const std::string& l) { return l.starts_with("Planet Name: "); }));
        EXPECT_EQ(front["planets"].as<int>(), planets) << c.name;
        const std::string life = front["life"].as<std::string>();
        const std::vector<std::string> tags = sequence(front["tags"]);
        // Ours are all under orrinth/, apart from any tag a game master uses.
        for (const std::string& tag : tags) EXPECT_TRUE(tag.starts_with("orrinth/")) << tag;
        EXPECT_EQ(tags.front(), "orrinth/system");
        EXPECT_EQ(life != "none",
                  std::count(tags.begin(), tags.end(), "orrinth/life/" + life) == 1);
        EXPECT_EQ(front["breathable"].as<int>() > 0,
                  std::count(tags.begin(), tags.end(), "orrinth/breathable") == 1);
        EXPECT_EQ(front["diagram"].as<std::string>(), std::to_string(c.seed) + ".svg");
        EXPECT_FALSE(front["hex"]) << "a lone system lies on no map";
    }
}

// The readout's planets, moons and belts as the note shows them: each name as
// a heading, each fact as a list item, the gases with commas for the two
// spaces after each.
std::vector<std::string> asnote(const std::vector<std::string>& readout) {
    std::vector<std::string> out;
    bool inblock = false;  // a planet's or moon's lines, up to the empty line after them
    for (const std::string& line : readout) {
        if (line.starts_with("Planet Name: ")) {
            out.push_back("### " + line.substr(13));
            inblock = true;
        } else if (!out.empty() && line.find(" Moon Number: ") != std::string::npos) {
            out.push_back("#### " + line);
            inblock = true;
        } else if (line.starts_with("Asteroid Belt in orbit of ")) {
            out.push_back("### " + line);
        } else if (line.empty()) {
            inblock = false;
        } else if (inblock && line.starts_with("Atmosphere: ") && line != "Atmosphere: None") {
            std::string gases;
            std::size_t at = 12;
            while ((at = line.find_first_not_of(' ', at)) != std::string::npos) {
                const std::size_t end = line.find("  ", at);
                if (!gases.empty()) gases += ", ";
                gases += line.substr(at, end - at);
                at = end;
            }
            out.push_back("- Atmosphere: " + gases);
        } else if (inblock) {
            out.push_back("- " + line);
        }
    }
    return out;
}

// The note's headings of planets, moons and belts and its list items, with
// Markdown's backslash escapes read.
std::vector<std::string> noteitems(const std::string& body) {
    std::vector<std::string> out;
    for (const std::string& line : lines(body)) {
        if (!line.starts_with("### ") && !line.starts_with("#### ") && !line.starts_with("- "))
            continue;
        std::string plain;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '\\' && i + 1 < line.size() && std::ispunct(line[i + 1]) != 0) ++i;
            plain += line[i];
        }
        out.push_back(plain);
    }
    return out;
}

TEST(MarkdownNote, FactsAreTheReadoutsOwnLines) {
    for (const NoteCase& c : kCases) {
        const std::vector<std::string> expected = asnote(lines(run(argsof(c, "text"))));
        EXPECT_GT(expected.size(), 0U);
        EXPECT_EQ(noteitems(splitnote(run(argsof(c, "markdown"))).body), expected) << c.seed;
    }
}

TEST(MarkdownNote, PandocRendersIt) {
    if (!test::havepandoc()) GTEST_SKIP() << "pandoc not on PATH";
    // pandoc's Markdown reads every front matter block too, and refuses YAML it
    // cannot parse: all the notes go through in one run.
    std::string notes;
    for (const NoteCase& c : kCases) notes += run(argsof(c, "markdown")) + "\n";
    for (const char* reader : {"markdown", "gfm"}) {
        const test::PandocRun html = test::pandoc(notes, std::string("-f ") + reader + " -t html");
        EXPECT_EQ(html.status, 0) << reader << ": " << html.err;
        EXPECT_EQ(html.err, "") << reader;
        for (const NoteCase& c : kCases) {
            EXPECT_NE(html.out.find("<img src=\"" + std::to_string(c.seed) + ".svg\""),
                      std::string::npos)
                << reader << " " << c.seed;
        }
    }
}

// A note kept whole under tests/fixtures/: a system with a breathable world,
// intellect, moons and belts. Regenerated with the other golden outputs.
TEST(Golden, MarkdownNoteMatchesItsFixture) {
    const std::string note = run({"--seed", "651", "--format", "markdown"});
    const test::fs::path file = test::fs::path(ORRINTH_FIXTURES_DIR) / "seed651.md";
    if (std::getenv("ORRINTH_REGENERATE") != nullptr) {
        std::ofstream(file, std::ios::binary) << note;
        GTEST_SKIP() << "written " << file;
    }
    ASSERT_TRUE(test::fs::exists(file)) << file << " is missing: regenerate the fixtures";
    EXPECT_EQ(note, test::readall(file));
}

}  // namespace
}  // namespace orrinth
