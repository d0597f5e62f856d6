/*
 * Tests the RTF writer and the plain-text writer. rtfdocument wraps text in a fixed header and
 * footer, and rtfbody escapes RTF special characters, line breaks, tabs, form feeds and every
 * non-ASCII or invalid byte. plaintextdocument turns each kind of line break into CRLF. A last
 * check has pandoc read the RTF back and compares its paragraphs with the source text, including a
 * full generated readout.
 */
#include "readout/rtf.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "flow/generation.h"
#include "readout/fillup.h"
#include "readout/plaintext.h"

namespace orrinth {
namespace {

// Header and footer are built once, and the expectations below use them as exact strings.
const std::string kHeader(rtfheader());
const std::string kFooter(rtffooter());

TEST(Rtf, DocumentOfPlainLines) {
    // Backslash and braces gain a backslash, each CRLF becomes \par plus CRLF, and a tab becomes
    // \tab followed by a space delimiter; the last line gets no \par.
    EXPECT_EQ(rtfdocument("a\\b {c}\r\nx\ty\r\n\r\nlast"),
              kHeader + "a\\\\b \\{c\\}\\par\r\nx\\tab y\\par\r\n\\par\r\nlast" + kFooter);
    EXPECT_EQ(kHeader.rfind("{\\rtf1\\ansi", 0), 0U);
    EXPECT_NE(kHeader.find("{\\fonttbl{\\f0\\fnil\\fcharset0 Tahoma;}}"), std::string::npos);
    EXPECT_EQ(kFooter, "}\r\n");
}

TEST(Rtf, EscapesEveryOtherCharacter) {
    struct Case {
        const char* text;
        const char* body;
    };
    // UTF-8 text, RTF body
    const Case cases[] = {
        {"caf\xC3\xA9", "caf\\u233 ?"},
        {"\xE2\x82\xAC"
         "5",
         "\\u8364 ?5"},                                        // above 32767: signed
        {"\xEF\xA3\xBF", "\\u-1793 ?"},                        // U+F8FF
        {"\xD8\xA8", "\\u1576 ?"},                             // Arabic beh
        {"\xF0\x9F\x98\x80!", "\\u-10179 ?\\u-8704 ?!"},       // U+1F600: surrogates
        {"\xF4\x8F\xBF\xBF", "\\u-9217 ?\\u-8193 ?"},          // U+10FFFF
        {"\x01\x7F", "\\u1 ?\\u127 ?"},                        // control characters
        {"\f", "\\page "},                                     // page break
        {"a\rb\nc", "a\\par\r\nb\\par\r\nc"},                  // lone CR and LF
        {"\xFF", "\\u-3 ?"},                                   // invalid byte
        {"\xE2\x82", "\\u-3 ?\\u-3 ?"},                        // cut short at the end
        {"\xC0\xAF", "\\u-3 ?\\u-3 ?"},                        // overlong
        {"\xED\xA0\x80", "\\u-3 ?\\u-3 ?\\u-3 ?"},             // encoded surrogate
        {"\xF4\x90\x80\x80", "\\u-3 ?\\u-3 ?\\u-3 ?\\u-3 ?"},  // beyond U+10FFFF
        {"\xC3(", "\\u-3 ?("},                                 // broken sequence
    };
    for (const Case& c : cases) EXPECT_EQ(rtfbody(c.text), c.body) << c.text;
}

TEST(PlainText, EveryLineBreakBecomesCrLf) {
    EXPECT_EQ(plaintextdocument("a\r\nb\nc\rd\r\n\n\xD8\xA8"), "a\r\nb\r\nc\r\nd\r\n\r\n\xD8\xA8");
    // A lone CR followed by a CRLF counts as two breaks, and so does LF then CR.
    EXPECT_EQ(plaintextdocument("\r\r\n"), "\r\n\r\n");
    EXPECT_EQ(plaintextdocument("\n\r"), "\r\n\r\n");
    EXPECT_EQ(plaintextdocument("a\r\nb\r"), "a\r\nb\r\n");
    EXPECT_EQ(plaintextdocument("a\r\nb\r\n"), "a\r\nb\r\n");
}

// What a reader that knows nothing of this program makes of the document: its
// paragraphs, with blank runs collapsed (pandoc joins spaces and drops empty ones).
std::vector<std::string> paragraphs(const std::string& text, const char* breaks) {
    std::vector<std::string> out;
    std::string current;
    bool space = false;
    // Only non-empty paragraphs are kept, so runs of blank lines leave no trace.
    auto flush = [&] {
        if (!current.empty()) out.push_back(current);
        current.clear();
        space = false;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Any character listed in breaks ends the current paragraph.
        if (std::string_view(breaks).find(c) != std::string_view::npos) {
            flush();
        } else if (c == ' ' || c == '\t' || c == '\n') {
            // Whitespace counts only once text has started and is emitted only before the next
            // visible character. Example: "  a \t b " yields "a b".
            space = !current.empty();
        } else {
            if (space) current += ' ';
            space = false;
            current += c;
        }
    }
    flush();
    return out;
}

std::string readall(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string viapandoc(const std::string& rtf) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("orrinth-rtf-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "in.rtf", std::ios::binary) << rtf;
    const std::string command = "pandoc -f rtf -t plain --wrap=none '" + (dir / "in.rtf").string() +
                                "' -o '" + (dir / "out.txt").string() + "'";
    const int status = std::system(command.c_str());
    // A failed run returns a marker string, so the comparison fails visibly instead of reading a
    // missing file.
    std::string out = status == 0 ? readall(dir / "out.txt") : "pandoc failed";
    std::filesystem::remove_all(dir);
    return out;
}

std::string generatedtext(const std::string& name) {
    // Seed 42 with the given name; the remaining fields of generate's input are value-initialized.
    return combinedtext(generate({42, 0, name, {}, {}}).texts);
}

TEST(Rtf, PandocReadsBackTheTextLineByLine) {
    if (std::system("command -v pandoc >/dev/null 2>&1") != 0) GTEST_SKIP() << "pandoc not on PATH";
    const std::string texts[] = {
        "Kalora {B} \\ 3\r\n\r\n  Atmosphere:  78.00% Nitrogen  \r\n"
        "Caf\xC3\xA9 \xD8\xA7\xD9\x84\xD9\x86\xD8\xAC\xD9\x85 \xE2\x82\xAC\xE2\x82\xAC 5\r\n"
        "\\par {\\b not bold}\r\nlast",
        generatedtext("{Na\\me} \xD8\xA8\xC3\xA9\xE2\x82\xAC"),
    };
    for (const std::string& text : texts) {
        // Pandoc's output is split on LF, while the source is split on CR; the LF of each CRLF
        // then counts as whitespace at the start of a paragraph and is dropped.
        EXPECT_EQ(paragraphs(viapandoc(rtfdocument(text)), "\n"), paragraphs(text, "\r"));
    }
}

}  // namespace
}  // namespace orrinth
