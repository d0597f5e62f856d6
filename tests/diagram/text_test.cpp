/*
 * Tests the diagram's text helpers and two layout pieces: escaping for XML, width measurement,
 * cutting at the end or in the middle, wrapping, grapheme boundaries, number formatting, the SVG
 * written for a group, and spreading columns along a line. The fitting tests measure their results
 * with textwidth, so cutting and measuring must agree on widths. Cuts are also checked against
 * graphemestarts and cleantext, so that no cut splits a character.
 */
#include <gtest/gtest.h>

#include "diagram/graphemes.h"
#include "diagram/spread.h"
#include "diagram/svgwriter.h"
#include "diagram/textfit.h"

namespace orrinth {
namespace {

struct EscapeCase {
    const char* name;
    std::string in;
    std::string out;
};

TEST(DiagramText, AnyBytesBecomeSafeXmlText) {
    // name, input, escaped
    const EscapeCase cases[] = {
        {"plain", "Kalora B 3", "Kalora B 3"},
        {"markup", "<b>&\"'</b>", "&lt;b&gt;&amp;&quot;&apos;&lt;/b&gt;"},
        {"non-ASCII kept", "\xC3\x86r\xC3\xB8 \xE6\x98\x9F", "\xC3\x86r\xC3\xB8 \xE6\x98\x9F"},
        {"stray byte",
         "a\xFF"
         "b",
         "a\xEF\xBF\xBD"
         "b"},
        {"cut sequence", "a\xE2\x82", "a\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"encoded surrogate", "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"C0 controls", "a\x01\t\r\nb\x7F", "ab"},
        {"C1 control",
         "a\xC2\x85"
         "b",
         "ab"},
        {"noncharacter",
         "a\xEF\xBF\xBE"
         "b",
         "ab"},
        {"NUL inside", std::string("a\0b", 3), "ab"},
    };
    for (const EscapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(xmlescape(c.in), c.out);
    }
}

TEST(DiagramText, CutTextFitsItsRoomAndStaysWholeCharacters) {
    std::string longname;
    // Sixty copies of a mixed multi-byte word and a space, so any cut is likely to land near a
    // multi-byte sequence.
    for (int i = 0; i < 60; ++i) longname += "K\xC3\xA4l\xE6\x98\x9F ";
    // name, text, room
    const struct {
        const char* name;
        std::string text;
        double room;
    } cases[] = {
        {"fits", "Kalora A", 200},
        {"long ASCII", std::string(300, 'W'), 300},
        {"long mixed", longname, 250},
        {"no room", "Kalora", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string cut = fittext(c.text, 16, true, c.room);
        EXPECT_LE(textwidth(cut, 16, true), c.room);
        // cleantext leaves the text unchanged, so no partial byte sequence is left at the cut.
        EXPECT_EQ(cleantext(cut), cut);  // never half a character
        if (textwidth(c.text, 16, true) <= c.room) {
            EXPECT_EQ(cut, c.text);
        } else if (!cut.empty()) {
            EXPECT_TRUE(cut.ends_with("\u2026")) << cut;
        }
    }
}

TEST(DiagramText, WrappedLinesBreakAtSpacesAndKeepToTheirWidthAndCount) {
    const std::string words =
        "Kalora is a Quaternary Star System: two stars in close orbit with each "
        "other, and two stars in distant orbit with each other";
    const std::string oneword(300, 'm');
    for (const std::string& text : {words, oneword, std::string()}) {
        // Each text, including the empty one and one unbreakable 300-letter word, stays within
        // three lines of 400 units each.
        const auto lines = wraptext(text, 20, true, 400, 3);
        EXPECT_LE(lines.size(), 3u);
        for (const std::string& line : lines) EXPECT_LE(textwidth(line, 20, true), 400) << line;
    }
    // Every break falls on a space of the text.
    std::string joined;
    // At width 600 three lines hold the whole sentence, so joining the lines with single spaces
    // must give it back exactly; a break away from a space, or lost text, would differ.
    for (const std::string& line : wraptext(words, 20, true, 600, 3))
        joined += (joined.empty() ? "" : " ") + line;
    EXPECT_EQ(joined, words);
    EXPECT_EQ(wraptext("a b c", 20, false, 400, 3), std::vector<std::string>{"a b c"});
    // A word too long for a line keeps its start and its end.
    const std::string cut = wraptext(oneword, 20, true, 400, 3).front();
    // The unbreakable word is shortened in the middle, keeping letters at both ends around an
    // ellipsis.
    EXPECT_TRUE(cut.starts_with("mm") && cut.ends_with("mm") &&
                cut.find("\u2026") != std::string::npos)
        << cut;
}

TEST(DiagramText, LongNamesAreShortenedInTheMiddle) {
    const std::string name(120, 'K');
    for (const char* end : {" A and B", " C"}) {
        const std::string cut = fitmiddle(name + end, 16, true, 300);
        EXPECT_LE(textwidth(cut, 16, true), 300);
        EXPECT_TRUE(cut.starts_with("KKK")) << cut;
        // The suffix survives whole, with at least one K of the name before it.
        EXPECT_TRUE(cut.ends_with(std::string("K") + end)) << cut;
    }
    EXPECT_EQ(fitmiddle("Kalora A and B", 16, true, 300), "Kalora A and B");
}

// Cutting a text anywhere never splits what a reader sees as one character.
TEST(DiagramText, CutsFallBetweenGraphemeClusters) {
    // name, text, its clusters
    const struct {
        const char* name;
        std::string text;
        std::size_t clusters;
    } cases[] = {
        {"combining accents", "Ka\xCC\x81lo\xCC\x88ra\xCC\x8A", 6},
        {"emoji joined by ZWJ",
         "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7"
         "ab",
         3},
        {"variation selector and skin tone",
         "\xE2\x9D\xA4\xEF\xB8\x8F"
         "a\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD",
         3},
        {"regional indicator pairs",
         "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7\xF0\x9F\x87\xAE", 3},
        {"Hangul jamo",
         "\xE1\x84\x92\xE1\x85\xA1\xE1\x86\xAB"
         "b",
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The starts include both 0 and the end of the text, so there is one more start than there
        // are clusters.
        const std::vector<std::size_t> starts = graphemestarts(c.text);
        EXPECT_EQ(starts.size(), c.clusters + 1);
        auto boundary = [&](std::size_t at) {
            return std::find(starts.begin(), starts.end(), at) != starts.end();
        };
        // The text is tripled and room grows in 3-unit steps from 12 to its full width, so cuts
        // fall at many places in every cluster kind.
        const std::string text = c.text + c.text + c.text;
        const std::vector<std::size_t> all = graphemestarts(text);
        for (double room = 12; room <= textwidth(text, 16, false); room += 3) {
            const std::string end = fittext(text, 16, false, room);
            const std::string middle = fitmiddle(text, 16, false, room);
            for (const std::string& cut : {end, middle}) {
                if (cut.empty()) continue;
                const std::size_t dots = cut.find("\u2026");
                ASSERT_NE(dots, std::string::npos) << cut;
                // The head before the ellipsis must be a prefix of the text, and the tail after
                // its three bytes a suffix, each ending or starting on a cluster boundary of the
                // tripled text.
                const std::string head = cut.substr(0, dots), tail = cut.substr(dots + 3);
                EXPECT_TRUE(text.starts_with(head) &&
                            std::find(all.begin(), all.end(), head.size()) != all.end())
                    << room << ": " << cut;
                EXPECT_TRUE(text.ends_with(tail) &&
                            std::find(all.begin(), all.end(), text.size() - tail.size()) !=
                                all.end())
                    << room << ": " << cut;
            }
        }
        EXPECT_TRUE(boundary(c.text.size()));
    }
}

TEST(DiagramText, WidthIsMeasuredByCharacterClass) {
    const double em = textwidth("\xE6\x98\x9F", 10, false);  // a CJK ideograph: wide
    // name, text, at least, at most (in ems of 10 px)
    const struct {
        const char* name;
        std::string text;
        double least, most;
    } cases[] = {
        {"ASCII by the face", "iW", 1.2, 1.35},
        {"accented Latin, as wide as its widest letter", "\xC3\x86r\xC3\xB8", 2.6, 2.8},
        {"a combining accent adds nothing", "e\xCC\x81", 0.6, 0.7},
        {"ZWJ and variation selector add nothing", "\xE2\x80\x8D\xEF\xB8\x8F", 0, 0},
        {"Cyrillic as wide as DejaVu Bold draws it", "\xD0\x96", 1.45, 1.55},
        {"CJK is wide", "\xE6\x98\x9F\xE6\x98\x9F", 2.6, 2.8},
        {"fullwidth forms are wide", "\xEF\xBC\xA1", 1.3, 1.4},
        {"emoji as wide as DejaVu draws its own", "\xF0\x9F\x98\x80", 1.7, 1.75},
        {"other emoji as wide as a colour face", "\xF0\x9F\xA6\x8A", 1.3, 1.4},
        {"a three-em dash is three ems", "\xE2\xB8\xBB", 3.0, 3.2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Dividing by the 10-unit size gives ems, so "iW" must measure between 12 and 13.5 units.
        const double w = textwidth(c.text, 10, false) / 10;
        EXPECT_GE(w, c.least);
        EXPECT_LE(w, c.most);
    }
    // One wide character must measure more than a W measured with the flag set to true.
    EXPECT_GT(em, textwidth("W", 10, true));
}

TEST(DiagramText, NumbersAreWrittenTheSameEverywhere) {
    // Rounded to two decimals with trailing zeros dropped: 3.14159 gives "3.14", 1199.999 gives
    // "1200", and tiny values of either sign give "0", never "-0".
    const std::pair<double, const char*> cases[] = {
        {12, "12"},    {12.5, "12.5"},     {-0.25, "-0.25"},  {0.004, "0"},
        {-0.001, "0"}, {1199.999, "1200"}, {3.14159, "3.14"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(svgnumber(value), text) << value;
}

TEST(DiagramSvg, AGroupOpensWithItsTitleAndFacts) {
    Scene scene{100, 50, "A <title>", {0xFFFFFF}, {}};
    Group body{GroupKind::planet, "Kalora & B 3", {"Life: None", "Mass: 1"}, {}, {}};
    body.shapes.emplace_back(Circle{10, 20, 5, {Colour{0x0072B2}, {}, 1, 1, false}});
    scene.groups.push_back(body);
    const std::string svg = writesvg(scene);
    // The scene title is escaped inside its own title element.
    EXPECT_NE(svg.find("<title>A &lt;title&gt;</title>"), std::string::npos);
    // The group's class comes from its kind, the facts are joined by "; " in desc, and the colour
    // is written in lowercase hex. A circle with only a fill gets a fill attribute and nothing
    // more.
    EXPECT_NE(svg.find("<g class=\"planet\">\n<title>Kalora &amp; B 3</title>\n"
                       "<desc>Life: None; Mass: 1</desc>\n<circle cx=\"10\" cy=\"20\" r=\"5\" "
                       "fill=\"#0072b2\"/>\n</g>"),
              std::string::npos)
        << svg;
    EXPECT_NE(svg.find("width=\"100\" height=\"50\" viewBox=\"0 0 100 50\""), std::string::npos);
}

TEST(DiagramSpread, ColumnsKeepOrderRoomAndEdges) {
    // wanted centres, half widths, left, right
    const struct {
        const char* name;
        std::vector<double> wanted, half;
        double left, right;
    } cases[] = {
        {"apart already", {100, 200, 300}, {10, 10, 10}, 0, 400},
        {"bunched", {100, 101, 102, 103}, {10, 20, 10, 5}, 0, 400},
        {"against the edges", {0, 1, 399, 400}, {10, 10, 10, 10}, 0, 400},
        {"too many to fit", std::vector<double>(30, 50), std::vector<double>(30, 10), 0, 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The gap is 6 and the line runs from left to right; one position is returned for each
        // wanted centre.
        const auto x = spread(c.wanted, c.half, 6, c.left, c.right);
        ASSERT_EQ(x.size(), c.wanted.size());
        double need = 0;
        // need is the total of the widths plus the gaps between columns: 108 for the bunched case,
        // 774 for the thirty columns, which is more than the 400 available.
        for (std::size_t i = 0; i < x.size(); ++i) need += 2 * c.half[i] + (i ? 6 : 0);
        for (std::size_t i = 0; i < x.size(); ++i) {
            EXPECT_GE(x[i] - c.half[i], c.left - 1e-9);
            EXPECT_LE(x[i] + c.half[i], c.right + 1e-9);
            // Gaps are required only when everything fits; edges and order hold in every case.
            if (i > 0 && need <= c.right - c.left) {
                EXPECT_GE(x[i] - c.half[i] - (x[i - 1] + c.half[i - 1]), 6 - 1e-9);
            }
            if (i > 0) {
                EXPECT_GE(x[i], x[i - 1]);
            }
        }
    }
    // Columns that are already apart stay exactly at their wanted centres.
    EXPECT_EQ(spread({100, 200}, {10, 10}, 6, 0, 400), (std::vector<double>{100, 200}));
}

}  // namespace
}  // namespace orrinth
