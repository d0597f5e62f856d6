// Which links may be followed where they lie: the kernel's protected_symlinks
// rule, and stricter in group-writable sticky folders.
#include "files/linkrule.h"

#include <gtest/gtest.h>

namespace orrinth {
namespace {

TEST(LinkRule, AnotherUsersLinkInAStickyFolderIsNotFollowed) {
    constexpr uid_t kMe = 1000, kOwner = 0, kOther = 1001;
    struct Case {
        mode_t folder;
        uid_t folderowner;
        uid_t linkowner;
        bool followed;
    };
    // clang-format off
    // folder mode,  its owner, the link's owner, followed
    const Case cases[] = {
        {S_IFDIR | 01777, kOwner, kMe,    true},   // my link in /tmp
        {S_IFDIR | 01777, kOwner, kOwner, true},   // the folder owner's link
        {S_IFDIR | 01777, kOwner, kOther, false},  // planted by another user
        {S_IFDIR | 01777, kMe,    kOther, false},  // in my own shared folder too
        {S_IFDIR | 01770, kOwner, kOther, false},  // sticky, shared by a group
        {S_IFDIR | 00777, kOwner, kOther, true},   // not sticky: the link could be replaced anyway
        {S_IFDIR | 00755, kOther, kOther, true},   // a private folder
    };
    // clang-format on
    for (const Case& c : cases) {
        struct stat folder {
        }, link{};
        folder.st_mode = c.folder;
        folder.st_uid = c.folderowner;
        link.st_mode = S_IFLNK | 0777;
        link.st_uid = c.linkowner;
        EXPECT_EQ(mayfollow(link, folder, kMe), c.followed)
            << std::oct << c.folder << std::dec << " of " << c.folderowner << ", link of "
            << c.linkowner;
    }
}

}  // namespace
}  // namespace orrinth
