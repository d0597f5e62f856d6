#include "files/fileattributes.h"

#include <fcntl.h>
#include <linux/posix_acl.h>
#include <linux/posix_acl_xattr.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <endian.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

namespace orrinth {

namespace {

constexpr char kAccessAcl[] = "system.posix_acl_access";

// A file's extended attributes are read by name: its path (a link not
// followed), or /proc/self/fd/N for a file open at N (followed to the file).
struct XattrPath {
    std::string path;
    bool follow;
};

ssize_t listxattrs(const XattrPath& at, char* names, std::size_t size) {
    return at.follow ? ::listxattr(at.path.c_str(), names, size)
                     : ::llistxattr(at.path.c_str(), names, size);
}

ssize_t getxattrvalue(const XattrPath& at, const char* name, char* value, std::size_t size) {
    return at.follow ? ::getxattr(at.path.c_str(), name, value, size)
                     : ::lgetxattr(at.path.c_str(), name, value, size);
}

// The names of the file's extended attributes, each ending in a NUL.
std::string xattrnames(const XattrPath& path) {
    std::string names;
    for (;;) {
        const ssize_t size = listxattrs(path, nullptr, 0);
        if (size <= 0) return {};
        names.resize(static_cast<std::size_t>(size));
        const ssize_t got = listxattrs(path, names.data(), names.size());
        if (got >= 0) {
            names.resize(static_cast<std::size_t>(got));
            return names;
        }
        if (errno != ERANGE) return {};  // ERANGE: it grew meanwhile
    }
}

std::optional<std::string> xattrvalue(const XattrPath& path, const char* name) {
    std::string value;
    for (;;) {
        const ssize_t size = getxattrvalue(path, name, nullptr, 0);
        if (size < 0) return std::nullopt;
        value.resize(static_cast<std::size_t>(size));
        const ssize_t got = getxattrvalue(path, name, value.data(), value.size());
        if (got >= 0) {
            value.resize(static_cast<std::size_t>(got));
            return value;
        }
        if (errno != ERANGE) return std::nullopt;
    }
}

// Group permission bits no wider than the others'.
mode_t narrowedgroup(mode_t mode) {
    const mode_t others = mode & S_IRWXO;
    return (mode & ~S_IRWXG) | (mode & S_IRWXG & (others << 3));
}

}  // namespace

std::optional<FileAttributes> readattributes(int at, const std::string& path) {
    // Opened without following a link, and only to be looked at (O_PATH): a
    // FIFO put there meanwhile is not waited for.
    const int fd = ::openat(at, path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    FileAttributes old{st.st_uid, st.st_gid, static_cast<mode_t>(st.st_mode & 07777), {}};
    // An O_PATH descriptor takes no f*xattr calls; a path from the working folder
    // needs no /proc.
    const XattrPath where = at == AT_FDCWD ? XattrPath{path, false}
                                           : XattrPath{"/proc/self/fd/" + std::to_string(fd), true};
    const std::string names = xattrnames(where);
    for (const char* name = names.data(); name < names.data() + names.size();
         name += std::strlen(name) + 1) {
        if (auto value = xattrvalue(where, name)) old.xattrs.emplace_back(name, std::move(*value));
    }
    ::close(fd);
    return old;
}

std::string narrowedgroupacl(std::string acl) {
    constexpr std::size_t kHeader = sizeof(posix_acl_xattr_header);
    constexpr std::size_t kEntry = sizeof(posix_acl_xattr_entry);
    if (acl.size() < kHeader || (acl.size() - kHeader) % kEntry != 0) return acl;
    const auto entry = [&](std::size_t i) { return acl.data() + kHeader + i * kEntry; };
    const std::size_t count = (acl.size() - kHeader) / kEntry;
    // The kernel's layout, little-endian.
    posix_acl_xattr_entry e{};
    std::uint16_t others = 0;
    for (std::size_t i = 0; i < count; ++i) {
        std::memcpy(&e, entry(i), kEntry);
        if (le16toh(e.e_tag) == ACL_OTHER) others = le16toh(e.e_perm);
    }
    for (std::size_t i = 0; i < count; ++i) {
        std::memcpy(&e, entry(i), kEntry);
        if (le16toh(e.e_tag) != ACL_GROUP_OBJ) continue;
        e.e_perm = htole16(static_cast<std::uint16_t>(le16toh(e.e_perm) & others));
        std::memcpy(entry(i), &e, kEntry);
    }
    return acl;
}

int keepattributes(int fd, const FileAttributes& old) {
    if (::fchown(fd, old.owner, old.group) != 0) {
        [[maybe_unused]] const int ignored = ::fchown(fd, static_cast<uid_t>(-1), old.group);
    }
    struct stat now {};
    const bool groupkept = ::fstat(fd, &now) == 0 && now.st_gid == old.group;
    // A new file takes the folder's default ACL, which the old one may not have had.
    const bool oldacl = std::any_of(old.xattrs.begin(), old.xattrs.end(),
                                    [](const auto& x) { return x.first == kAccessAcl; });
    if (!oldacl) ::fremovexattr(fd, kAccessAcl);
    // After fchown, which clears the set-id bits.
    if (::fchmod(fd, groupkept ? old.mode : narrowedgroup(old.mode)) != 0) return errno;
    // After fchown and fchmod, which would drop a file capability or change the ACL's mask.
    for (const auto& [name, value] : old.xattrs) {
        if (name == kAccessAcl) {
            const std::string acl = groupkept ? value : narrowedgroupacl(value);
            if (::fsetxattr(fd, name.c_str(), acl.data(), acl.size(), 0) != 0) return errno;
        } else {
            // Where the process may not set one (trusted.*, security.* without
            // privileges), it stays behind: it grants no access.
            [[maybe_unused]] const int ignored =
                ::fsetxattr(fd, name.c_str(), value.data(), value.size(), 0);
        }
    }
    return 0;
}

}  // namespace orrinth
