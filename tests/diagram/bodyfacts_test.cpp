/*
 * Checks that three outputs of a generated system list each body's facts alike: the readout text,
 * the Markdown note body and the diagram's fact lines. The Lines reader walks the readout and the
 * note in step, body by body, taking labels from the kPlanetFacts, kMoonFacts and kBeltFacts
 * tables. samevalues compares the values the two texts show, and diagramfacts checks that the
 * diagram labels appear in table order on the lines each row names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "diagram/facts.h"
#include "diagramtestutil.h"
#include "readout/bodyfacts.h"
#include "readout/markdowntext.h"
#include "readout/notebody.h"

namespace orrinth {
namespace {

// Keeps empty pieces, including one after a trailing separator: "a\nb\n" split on "\n" gives a, b
// and "". An empty text gives one empty piece. The loop ends because a failed find is clipped to
// text.size(), which pushes at past the end.
std::vector<std::string> split(std::string_view text, std::string_view end) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t next = std::min(text.find(end, at), text.size());
        lines.emplace_back(text.substr(at, next - at));
        at = next + end.size();
    }
    return lines;
}

// Reads the lines of one surface in turn, failing where they leave the list.
struct Lines {
    std::vector<std::string> lines;
    std::size_t at = 0;
    std::string_view item;  // what starts each fact: "" in the readout, "- " in the note

    // Past the end it returns "<end>", which no expected line equals, so a surface that runs short
    // fails the checks instead of reading out of bounds.
    std::string next() { return at < lines.size() ? lines[at++] : std::string("<end>"); }

    // The values after their labels.
    template <std::size_t N>
    std::vector<std::string> facts(const std::array<FactRow, N>& rows, const std::string& where) {
        std::vector<std::string> values;
        for (const FactRow& row : rows) {
            const std::string line = next();
            // The line must begin with the item prefix plus the label, and the value is whatever
            // follows; the min keeps substr in range when the line is shorter than the label.
            const std::string label = std::string(item) + std::string(row.label);
            EXPECT_TRUE(line.starts_with(label))
                << where << ": \"" << line << "\" is not \"" << row.label << "\"";
            values.push_back(line.substr(std::min(label.size(), line.size())));
        }
        // Each body's block of facts must be closed by an empty line.
        EXPECT_EQ(next(), "") << where << ": a line past the last fact";
        return values;
    }
};

// The note shows the readout's values, as Markdown text; only the gas list is
// punctuated its own way.
template <std::size_t N>
void samevalues(const std::array<FactRow, N>& rows, const std::vector<std::string>& readout,
                const std::vector<std::string>& note, const std::string& where) {
    // The size bounds keep a short list from being indexed past its end; a wrong count is already
    // reported by facts.
    for (std::size_t i = 0; i < N && i < readout.size() && i < note.size(); ++i) {
        if (rows[i].kind == FactKind::gases) continue;
        EXPECT_EQ(note[i], markdowntext(readout[i])) << where << ": " << rows[i].label;
    }
}

// Each diagram line holds the labels of its rows in the list's order.
template <std::size_t N>
void diagramfacts(const std::array<FactRow, N>& rows, const std::vector<std::string>& lines,
                  const std::string& where) {
    // found[n] is where the next label on diagram line n may start; it stays 0 until that line's
    // first label is found.
    std::vector<std::size_t> found(lines.size(), 0);
    std::size_t shown = 0;
    for (const FactRow& row : rows) {
        if (row.diagramline == kNotInDiagram) continue;
        const auto n = static_cast<std::size_t>(row.diagramline);
        // shown ends as one past the highest line any row names, and the diagram must have exactly
        // that many lines.
        shown = std::max(shown, n + 1);
        ASSERT_LT(n, lines.size()) << where;
        const std::size_t at = lines[n].find(row.diagramlabel, found[n]);
        // Rows marked diagramwhenyes may be missing from their line; they are skipped without
        // moving found.
        if (row.diagramwhenyes && at == std::string::npos) continue;
        ASSERT_NE(at, std::string::npos) << where << ": \"" << row.diagramlabel << "\" missing";
        // The first label found on a line must open that line.
        if (found[n] == 0) {
            EXPECT_EQ(at, 0u) << where << ": \"" << lines[n] << "\"";
        }
        found[n] = at + row.diagramlabel.size();
    }
    EXPECT_EQ(lines.size(), shown) << where;
}

TEST(BodyFacts, TheReadoutTheNoteAndTheDiagramListTheSameFactsInOneOrder) {
    int planets = 0;
    int moons = 0;
    int belts = 0;
    for (const std::uint64_t seed : {1, 2, 3, 5, 8, 13, 21, 34, 55, 89}) {
        const Generation g = test::generated(seed);
        // Seeds whose generation has no star pass add nothing to the counts.
        if (g.passes.empty()) continue;
        const StarPass& pass = g.passes[0];
        const std::string where = "seed " + std::to_string(seed);
        std::string note;
        appendnotebody(note, {g.starname, g.sys, g.passes, g.texts.labels}, {});

        // The readout is split on CRLF and the note on LF; the note's bodies begin at its first
        // "### " heading, so the markdown reader is moved up to there.
        Lines readout{split(g.planettexts[1], "\r\n"), 0, ""};
        Lines markdown{split(note, "\n"), 0, "- "};
        while (markdown.at < markdown.lines.size() &&
               !markdown.lines[markdown.at].starts_with("### "))
            ++markdown.at;

        // Orbit slots are checked from 1 up to what lastslot returns.
        for (int i = 1; i <= lastslot(pass.numorbits, pass.planetlist); ++i) {
            const Planet& p = pass.planetlist[static_cast<std::size_t>(i)];
            const std::string at = where + " orbit " + std::to_string(i);
            if (p.present) {
                ++planets;
                // A planet is a name line and then its facts in the readout, and a "### " heading,
                // a blank line and then its facts in the note.
                EXPECT_TRUE(readout.next().starts_with("Planet Name: ")) << at;
                const auto shown = readout.facts(kPlanetFacts, at + " readout");
                EXPECT_TRUE(markdown.next().starts_with("### ")) << at;
                EXPECT_EQ(markdown.next(), "") << at;
                samevalues(kPlanetFacts, shown, markdown.facts(kPlanetFacts, at + " note"), at);
                diagramfacts(kPlanetFacts, planetfacts(p, {}), at + " diagram");
                const std::vector<std::string> moonlines = moonfacts(p, {});
                for (std::size_t m = 0; m < moonlines.size(); ++m) {
                    ++moons;
                    // Moon headings end with the moon's number counted from 1, in both the readout
                    // and the note.
                    const std::string number = " Moon Number: " + std::to_string(m + 1);
                    EXPECT_TRUE(readout.next().ends_with(number)) << at;
                    const auto moonshown = readout.facts(kMoonFacts, at + " moon readout");
                    EXPECT_TRUE(markdown.next().ends_with(number)) << at;
                    EXPECT_EQ(markdown.next(), "") << at;
                    samevalues(kMoonFacts, moonshown, markdown.facts(kMoonFacts, at + " moon note"),
                               at + " moon");
                    // Each diagram moon line begins with this prefix, and the rest is checked
                    // against kMoonFacts as a single line.
                    const std::string prefix = "Moon Number: " + std::to_string(m + 1) + ": ";
                    ASSERT_TRUE(moonlines[m].starts_with(prefix)) << at;
                    diagramfacts(kMoonFacts, {moonlines[m].substr(prefix.size())},
                                 at + " moon diagram");
                }
            } else if (p.classno == kClassBelt) {
                // A belt is one line made of the class name, the label of kBeltFacts[1] and its
                // unit, and the note repeats that line as a heading.
                ++belts;
                const std::string belt = p.pclass + std::string(kBeltFacts[1].label);
                const std::string line = readout.next();
                EXPECT_TRUE(line.starts_with(belt) && line.ends_with(kBeltFacts[1].unit)) << at;
                EXPECT_EQ(readout.next(), "") << at;
                EXPECT_EQ(markdown.next(), "### " + line) << at;
                EXPECT_EQ(markdown.next(), "") << at;
            }
        }
    }
    // The seeds hold every kind of body.
    EXPECT_GT(planets, 0);
    EXPECT_GT(moons, 0);
    EXPECT_GT(belts, 0);
}

}  // namespace
}  // namespace orrinth
