// A replaced file keeps what the user set on it: owner, group, mode, ACL and
// extended attributes; where one cannot be kept, it is not left more open.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/replacefile.h"
#include "filestestutil.h"

namespace orrinth {
namespace {

using Attributes = TempFolder;

// Lists the ACL with numeric ids and no header, so two files' texts can be compared directly. The
// result is empty if getfacl fails.
std::string acl(const fs::path& path) {
    std::string text;
    shell("getfacl -n --omit-header '" + path.string() + "'", &text);
    return text;
}

// The value of the user.note extended attribute alone; empty if it is absent or getfattr fails.
std::string note(const fs::path& path) {
    std::string text;
    shell("getfattr -n user.note --only-values '" + path.string() + "'", &text);
    return text;
}

struct Owner {
    uid_t uid;
    gid_t gid;
    mode_t mode;
};

// lstat inspects the path itself, not a link target. The 07777 mask keeps the permission bits plus
// the setuid, setgid and sticky bits, and drops the file type. If lstat fails, every field reads
// zero.
Owner ownerof(const fs::path& path) {
    struct stat st {};
    ::lstat(path.c_str(), &st);
    return {st.st_uid, st.st_gid, static_cast<mode_t>(st.st_mode & 07777)};
}

TEST_F(Attributes, WhatTheUserSetIsKept) {
    // Root is needed both to chown to 65534 and for asuser to switch to nobody.
    if (::geteuid() != 0) GTEST_SKIP() << "files of other users need root";
    if (!shell("command -v setfacl && command -v setfattr")) {
        GTEST_SKIP() << "setfacl and setfattr (Debian acl, attr) are not installed";
    }
    // setup runs in one shell with F and D set. check receives the replaced file and its ACL as
    // read before the replacement.
    struct Case {
        const char* what;
        std::string setup;  // shell commands; $F the file, $D its folder
        bool asnobody;      // replaced by nobody rather than root
        std::function<void(const fs::path& file, const std::string& aclbefore)> check;
    };
    const Case cases[] = {
        {"ACL and user attribute, another owner",
         "chown 65534:65534 $F && chmod 640 $F && setfacl -m u:1:rw,g::r,m::rw $F && "
         "setfattr -n user.note -v kept $F",
         false,
         [](const fs::path& f, const std::string& before) {
             // Compares the whole numeric ACL, so no entry may be added, dropped or changed.
             EXPECT_EQ(acl(f), before);
             EXPECT_NE(acl(f).find("user:1:rw-"), std::string::npos);
             EXPECT_EQ(note(f), "kept");
             const Owner o = ownerof(f);
             EXPECT_EQ(o.uid, kNobody);
             EXPECT_EQ(o.gid, kNogroup);
             EXPECT_EQ(o.mode, 0660U);  // the group bits are the ACL's mask
         }},
        {"a group that cannot be kept gets no more than others",
         "chmod 777 $D && chmod 640 $F && setfacl -m u:65534:rw,g::r $F && "
         "setfattr -n user.note -v kept $F",
         true,
         [](const fs::path& f, const std::string&) {
             // Nobody replaces a file it does not own, in a folder opened to all. The new file
             // ends up in nobody's group, and the group entry may drop to --- but never keep more
             // than other.
             const std::string after = acl(f);
             EXPECT_NE(after.find("user:65534:rw-"), std::string::npos) << after;
             EXPECT_NE(after.find("group::---"), std::string::npos) << after;
             EXPECT_NE(after.find("other::---"), std::string::npos) << after;
             EXPECT_EQ(note(f), "kept");
             EXPECT_EQ(ownerof(f).gid, kNogroup);
         }},
        {"a new file takes the folder's default ACL, as with >",
         "rm $F && setfacl -d -m u:1:r,g::r,o::- $D", false,
         [&](const fs::path& f, const std::string&) {
             // The expected ACL comes from a file made the ordinary way in the same folder, not
             // from a fixed string.
             const fs::path shells = f.parent_path() / "shell.txt";
             writefile(shells, "");
             EXPECT_EQ(acl(f), acl(shells));
             EXPECT_NE(acl(f).find("user:1:r--"), std::string::npos);
             fs::remove(shells);
         }},
        {"a file without ACL in a folder with a default one stays without",
         "setfacl -d -m u:1:rw $D && setfacl -b $F && chmod 604 $F", false,
         [](const fs::path& f, const std::string& before) {
             EXPECT_EQ(acl(f), before);
             EXPECT_EQ(acl(f).find("user:1"), std::string::npos);
             EXPECT_EQ(ownerof(f).mode, 0604U);
         }},
    };
    // Every case starts from a fresh folder, because setups change the folder's mode and default
    // ACL.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        const fs::path file = dir_ / "out.txt";
        writefile(file, "old content");
        if (!shell("F='" + file.string() + "' D='" + dir_.string() + "'; " + c.setup)) {
            std::cout << "[ SKIPPED ] " << c.what << ": this filesystem does not allow it\n";
            continue;
        }
        // Read after setup and before replacement, so it holds what the user set.
        const std::string before = acl(file);
        // Turns replacefile's result into an exit status: nullopt is success (0), and any failure
        // text is 1. This lets it run inside asuser's child.
        const auto write = [&] {
            return replacefile(file.string(), "new content") == std::nullopt ? 0 : 1;
        };
        // asuser returns -1 when the child cannot become nobody, which fails the check too.
        EXPECT_EQ(c.asnobody ? asuser(kNobody, kNogroup, write) : write(), 0);
        EXPECT_EQ(readall(file), "new content");
        c.check(file, before);
        expectnoleftovers();
    }
}

}  // namespace
}  // namespace orrinth
