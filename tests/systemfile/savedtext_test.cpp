/*
 * Checks that savedtextproblem refuses a box text exactly when the reader would refuse a saved
 * system holding it. Each case puts a text into the third box of one generated system, saves it
 * with savedsystemfile and parses it back with parsesystem. The reader's outcome is then matched
 * against the check's verdict, and against the words the check uses to name the bound that failed.
 */
#include "systemfile/savedtext.h"

#include <gtest/gtest.h>

#include <string>

#include "flow/generation.h"
#include "systemfile/systemread.h"
#include "systemfile/systemsave.h"

namespace orrinth {
namespace {

// `count` lines of `line`, each ending in CRLF as the boxes write them.
std::string lines(std::size_t count, const std::string& line) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += line + "\r\n";
    return text;
}

std::string repeated(std::string_view piece, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += piece;
    return text;
}

// The check says what the reader does: a text it refuses, with words for why,
// is exactly one a saved system could not be opened again with.
TEST(SavedText, RefusesWhatTheReaderRefusesAndSaysWhichBound) {
    const Generation generation = generate({7, 0, "Vega", {}, {}});
    // 127 lines of 8,190 bytes plus CRLF are 8,192 bytes each, 1,040,384 in all; the 8,192 bytes
    // of the unbroken last line bring the total to 1,048,576. So the text sits at the whole-text
    // bound and at the per-line bound at once.
    const std::string full = lines(127, std::string(8190, 'a')) + std::string(8192, 'b');
    ASSERT_EQ(full.size(), kSavedText.bytes);
    struct Case {
        const char* name;
        std::string text;
        const char* problem;  // nullptr: fits
    };
    // 19,999 lines ended by CRLF plus a last "x" with no break make 20,000 lines. The next case
    // adds one more to pass the line bound.
    const Case cases[] = {
        {"empty", "", nullptr},
        {"1 MB in lines of 8 KB", full, nullptr},
        {"20,000 lines", lines(19'999, "x") + "x", nullptr},
        {"one byte past 1 MB", full + "\r\n",
         "holds 1,048,578 bytes; a saved system keeps at most 1 MB (1,048,576 bytes) in one text"},
        {"20,001 lines", lines(20'000, "x") + "x",
         "holds 20,001 lines; a saved system keeps at most 20,000 lines in one text"},
        {"a line of 8 KB before another: its CR passes the bound",
         std::string(8192, 'x') + "\r\nnext",
         "holds a line of 8,192 characters (8,193 bytes with its line break) at line 1; a saved "
         "system keeps at most 8 KB (8,192 bytes) on one line"},
        {"bytes count, not characters", "ok\r\n" + repeated("\xC3\xBC", 4097),
         "holds a line of 4,097 characters (8,194 bytes) at line 2"},
        {"a last line past 8 KB", lines(2, "a") + std::string(12'345, 'x'),
         "holds a line of 12,345 characters at line 3;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<std::string> problem = savedtextproblem(c.text);
        ResultsTexts edited = generation.texts;
        edited.boxes[2] = c.text;
        // The check and the reader see the same text through a real save, so any disagreement
        // between them fails here.
        const SystemRead read = parsesystem(savedsystemfile(generation, edited));
        if (!c.problem) {
            EXPECT_FALSE(problem) << *problem;
            ASSERT_TRUE(read.system) << read.error;
            // A text that fits must come back byte for byte, line breaks included.
            EXPECT_TRUE(read.system->texts.boxes[2] == c.text);
        } else {
            ASSERT_TRUE(problem);
            // Only part of the message is matched, so a case can pin just the words naming its
            // bound.
            EXPECT_NE(problem->find(c.problem), std::string::npos) << *problem;
            EXPECT_FALSE(read.system);
        }
    }
}

}  // namespace
}  // namespace orrinth
