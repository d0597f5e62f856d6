// Names are any text: what a note writes of them must read back as the same
// text in Markdown renderers, and link to the files that hold them.
#include "readout/markdowntext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pandocrun.h"

namespace orrinth {
namespace {

// Names that would start emphasis, code, links, HTML, math, citations,
// attributes, tables, lists, headings or comments if written as they are.
const std::vector<std::string> kHostile = {
    "Kalora",
    "*Kal* _ora_ **x**",
    "`code` ``two``",
    "[link](http://x) ![img](y.png) [^1]",
    "<b>bold</b> <!-- c --> &amp; &#42;",
    "$x^2$ H~2~O 2^10^ ~~gone~~",
    "@cite [@cite] (@)",
    "Kalora {#id .class}",
    "a | b | c",
    "#tag ## x #",
    "==high== %%comment%% 70% Water",
    "\\ back\\slash\\",
    "- dash",
    "+ plus",
    "1. one",
    "a) letter",
    "(i) roman",
    ": definition",
    "> quote",
    "    four spaces",
    "---",
    "Kalora: \"x\" #1",
    "Caf\xC3\xA9 \xD8\xA8 \xF0\x9F\x9A\x80",
};

// What pandoc's plain-text writer makes of the Markdown.
std::string asplain(const std::string& markdown, const char* reader) {
    const test::PandocRun run =
        test::pandoc(markdown, std::string("-f ") + reader + " -t plain --wrap=none");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    return run.out;
}

TEST(MarkdownText, PandocReadsEveryNameBackAsItIs) {
    if (!test::havepandoc()) GTEST_SKIP() << "pandoc not on PATH";
    // pandoc's own Markdown has the most extensions; gfm is close to what notes apps read.
    for (const char* reader : {"markdown-smart", "gfm"}) {
        std::string doc, expected;
        for (const std::string& name : kHostile) {
            doc += "# ";
            appendmarkdown(doc, name);
            doc += "\n\n";
            appendmarkdownline(doc, name);
            doc += " is a star\n\n";
            // Leading spaces start no paragraph text; pandoc keeps no trailing ones.
            const std::string shown = name.substr(name.find_first_not_of(' '));
            std::string heading = shown;
            while (heading.back() == ' ') heading.pop_back();
            expected += heading + "\n\n" + shown + " is a star\n\n";
        }
        expected.pop_back();
        EXPECT_EQ(asplain(doc, reader), expected) << reader;
    }
}

TEST(MarkdownText, EveryNameStaysInItsTableCell) {
    if (!test::havepandoc()) GTEST_SKIP() << "pandoc not on PATH";
    std::string doc = "| Star | Planets |\n|---|---|\n";
    for (const std::string& name : kHostile) doc += "| " + markdowntext(name) + " | 7 |\n";
    const test::PandocRun run = test::pandoc(doc, "-f gfm -t html");
    ASSERT_EQ(run.status, 0) << run.err;
    std::size_t cells = 0, sevens = 0;
    for (std::size_t at = run.out.find("<td"); at != std::string::npos;
         at = run.out.find("<td", at + 1)) {
        ++cells;
        sevens += run.out.compare(run.out.find('>', at) + 1, 6, "7</td>") == 0;
    }
    EXPECT_EQ(cells, 2 * kHostile.size());
    EXPECT_EQ(sevens, kHostile.size());
}

TEST(MarkdownText, ControlsBecomeSpacesAndBrokenBytesTheReplacementCharacter) {
    EXPECT_EQ(markdowntext("a\nb\tc\x1B"), "a b c ");
    EXPECT_EQ(markdowntext("a\xFF"), "a\xEF\xBF\xBD");
    EXPECT_EQ(markdowntext("70% Water, 100%% x"), "70% Water, 100\\%% x");
}

TEST(MarkdownText, LinkTargetsArePercentEncoded) {
    struct Case {
        const char* name;
        const char* target;
    };
    // file name, link target
    const Case cases[] = {
        {"0104 Iiefc.md", "0104%20Iiefc.md"},
        {"index.md", "index.md"},
        {"a(b)[c]<d>%e#f?g&h.svg", "a%28b%29%5Bc%5D%3Cd%3E%25e%23f%3Fg%26h.svg"},
        {"Caf\xC3\xA9.md", "Caf%C3%A9.md"},
        {"x-y_z~1.md", "x-y_z~1.md"},
    };
    for (const Case& c : cases) EXPECT_EQ(linktarget(c.name), c.target) << c.name;
}

}  // namespace
}  // namespace orrinth
