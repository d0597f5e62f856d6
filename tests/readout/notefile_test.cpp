// A star name becomes part of a file name: it must never leave the folder,
// hide the file or be refused by a filesystem or notes app.
#include "readout/notefile.h"

#include <gtest/gtest.h>

#include <string>

namespace orrinth {
namespace {

TEST(NoteFile, NamesAreMadeSafe) {
    struct Case {
        const char* name;
        const char* stem;
    };
    // name, stem
    const Case cases[] = {
        {"Iiefc", "Iiefc"},
        {"../../etc/passwd", "_._.._etc_passwd"},
        {"..", "_"},
        {".hidden", "_hidden"},
        {" lead and trail. . ", "_lead and trail"},
        {"a/b\\c:d*e?f\"g<h>i|j#k^l[m]n", "a_b_c_d_e_f_g_h_i_j_k_l_m_n"},
        {"tab\there\x1B", "tab_here_"},
        {"zero\xE2\x80\x8Bwidth \xE2\x80\xAEright-to-left", "zero_width _right-to-left"},
        {"Caf\xC3\xA9 \xF0\x9F\x9A\x80", "Caf\xC3\xA9 \xF0\x9F\x9A\x80"},
        {"bad\xFF", "bad\xEF\xBF\xBD"},
        {"", ""},
        {"...", "_"},
    };
    for (const Case& c : cases) EXPECT_EQ(safestem(c.name), c.stem) << c.name;
}

TEST(NoteFile, LongNamesAreCutBetweenCharacters) {
    std::string name;
    for (int i = 0; i < 100; ++i) name += "\xC3\xA9";  // two bytes each
    EXPECT_EQ(safestem(name, 7), "\xC3\xA9\xC3\xA9\xC3\xA9");
    EXPECT_EQ(safestem(name).size(), kNameStemBytes);
    EXPECT_EQ(safestem("abc   def", 5), "abc");  // no trailing space after the cut
}

}  // namespace
}  // namespace orrinth
