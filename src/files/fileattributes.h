#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orrinth {

// What the user set on a file that is about to be replaced: owner, group,
// mode and the extended attributes, which carry its access list
// (system.posix_acl_access) besides user.*, security.* and trusted.* ones.
struct FileAttributes {
    uid_t owner = 0;
    gid_t group = 0;
    mode_t mode = 0;
    std::vector<std::pair<std::string, std::string>> xattrs;  // name, value
};

// Those of the regular file at `path` relative to the open folder `at`
// (AT_FDCWD: the working folder), not followed if a link, or none when there
// is no such file. Attributes the process may not read stay behind.
std::optional<FileAttributes> readattributes(int at, const std::string& path);

// Gives the file open at `fd` what `old` holds, where the process may set it:
// only root gives a file away, and extended attributes of a namespace the
// process may not write stay behind. Where the group cannot be kept, the
// group that the file falls to gets no more than everyone else had. Returns
// errno when the access list cannot be set (the file would be more open
// without it), else 0.
int keepattributes(int fd, const FileAttributes& old);

// Bytes of `old`'s access list with the owning group's entry narrowed to the
// others' (for the file's new group); the bytes unchanged if malformed.
std::string narrowedgroupacl(std::string acl);

}  // namespace orrinth
