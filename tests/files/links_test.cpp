// Links as the kernel would have them: one that another user planted in a
// sticky folder is never followed, whatever fs.protected_symlinks says.
#include <gtest/gtest.h>
#include <unistd.h>

#include "files/replacefile.h"
#include "filestestutil.h"

namespace orrinth {
namespace {

using Links = TempFolder;

TEST_F(Links, AnotherUsersLinkInAStickyFolderIsRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "making a link as another user needs root";
    struct Case {
        const char* what;
        mode_t folder;  // of the folder the link lies in
        uid_t folderowner;
        uid_t linkowner;
        const char* target;  // relative to the test's folder
        bool chained;        // the path given is an own link to the link
        bool replaced;
    };
    // clang-format off
    // what,                                      folder, owner,   link's,  target,     chained, replaced
    const Case cases[] = {
        {"own link, sticky folder",               01777, 0,       0,       "real.txt", false,   true},
        {"another user's link, sticky folder",    01777, 0,       kNobody, "real.txt", false,   false},
        {"another user's dangling link, sticky",  01777, 0,       kNobody, "made.txt", false,   false},
        {"through own link to another's, sticky", 01777, 0,       kNobody, "real.txt", true,    false},
        {"another user's link, private folder",   00755, kNobody, kNobody, "real.txt", false,   true},
        {"folder owner's link, sticky folder",    01777, kNobody, kNobody, "real.txt", false,   true},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        writefile(dir_ / "real.txt", "old content");
        const fs::path folder = dir_ / "links";
        fs::create_directory(folder);
        ASSERT_EQ(::chown(folder.c_str(), c.folderowner, c.folderowner), 0);
        ASSERT_EQ(::chmod(folder.c_str(), c.folder), 0);
        const fs::path link = folder / "out.txt";
        const std::string target = (dir_ / c.target).string();
        ASSERT_EQ(asuser(c.linkowner, c.linkowner,
                         [&] { return ::symlink(target.c_str(), link.c_str()) == 0 ? 0 : 1; }),
                  0);
        fs::path given = link;
        if (c.chained) {
            given = dir_ / "mine.txt";
            fs::create_symlink(link, given);
        }

        const auto failure = replacefile(given.string(), "new content");

        if (c.replaced) {
            EXPECT_EQ(failure, std::nullopt);
            EXPECT_EQ(readall(dir_ / c.target), "new content");
        } else {
            EXPECT_EQ(failure, "Permission denied (another user's link in a sticky folder)");
            EXPECT_EQ(fs::exists(dir_ / "made.txt"), false);
            EXPECT_EQ(readall(dir_ / "real.txt"), "old content");
        }
        EXPECT_TRUE(fs::is_symlink(link));
        expectnoleftovers();
    }
}

}  // namespace
}  // namespace orrinth
