#include <gtest/gtest.h>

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
        EXPECT_EQ(cleantext(cut), cut);  // never half a character
        if (textwidth(c.text, 16, true) <= c.room) {
            EXPECT_EQ(cut, c.text);
        } else if (!cut.empty()) {
            EXPECT_TRUE(cut.ends_with("\u2026")) << cut;
        }
    }
}

TEST(DiagramText, WrappedLinesKeepToTheirWidthAndCount) {
    const std::string words =
        "Kalora is a Quaternary Star System: two stars in close orbit with each "
        "other, and two stars in distant orbit with each other";
    const std::string oneword(300, 'm');
    for (const std::string& text : {words, oneword, std::string()}) {
        const auto lines = wraptext(text, 20, true, 400, 3);
        EXPECT_LE(lines.size(), 3u);
        for (const std::string& line : lines) EXPECT_LE(textwidth(line, 20, true), 400) << line;
    }
    EXPECT_EQ(wraptext("a b c", 20, false, 400, 3), std::vector<std::string>{"a b c"});
    EXPECT_TRUE(wraptext(oneword, 20, true, 400, 3).back().ends_with("\u2026"));
}

TEST(DiagramText, NumbersAreWrittenTheSameEverywhere) {
    const std::pair<double, const char*> cases[] = {
        {12, "12"},    {12.5, "12.5"},     {-0.25, "-0.25"},  {0.004, "0"},
        {-0.001, "0"}, {1199.999, "1200"}, {3.14159, "3.14"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(svgnumber(value), text) << value;
}

TEST(DiagramSvg, AGroupOpensWithItsTitleAndFacts) {
    Scene scene{100, 50, "A <title>", {0xFFFFFF}, {}};
    Group body{GroupKind::Planet, "Kalora & B 3", {"Life: None", "Mass: 1"}, {}, {}};
    body.shapes.emplace_back(Circle{10, 20, 5, {Colour{0x0072B2}, {}, 1, 1, false}});
    scene.groups.push_back(body);
    const std::string svg = writesvg(scene);
    EXPECT_NE(svg.find("<title>A &lt;title&gt;</title>"), std::string::npos);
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
        const auto x = spread(c.wanted, c.half, 6, c.left, c.right);
        ASSERT_EQ(x.size(), c.wanted.size());
        double need = 0;
        for (std::size_t i = 0; i < x.size(); ++i) need += 2 * c.half[i] + (i ? 6 : 0);
        for (std::size_t i = 0; i < x.size(); ++i) {
            EXPECT_GE(x[i] - c.half[i], c.left - 1e-9);
            EXPECT_LE(x[i] + c.half[i], c.right + 1e-9);
            if (i > 0 && need <= c.right - c.left) {
                EXPECT_GE(x[i] - c.half[i] - (x[i - 1] + c.half[i - 1]), 6 - 1e-9);
            }
            if (i > 0) {
                EXPECT_GE(x[i], x[i - 1]);
            }
        }
    }
    EXPECT_EQ(spread({100, 200}, {10, 10}, 6, 0, 400), (std::vector<double>{100, 200}));
}

}  // namespace
}  // namespace orrinth
