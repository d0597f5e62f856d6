#include "files/outputtarget.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <vector>

#include "files/linkrule.h"

namespace orrinth {

namespace {

constexpr int kMaxLinks = 40;  // as many as the kernel follows before ELOOP

// Links in /proc (what /dev/fd/N and /dev/stdout lead to) name open files, not
// paths: their "target" may be a pipe, or a file already deleted.
bool onprocfs(const std::string& folder) {
    struct statfs fs {};
    return ::statfs(folder.c_str(), &fs) == 0 && fs.f_type == PROC_SUPER_MAGIC;
}

std::optional<std::string> linktarget(const std::string& link) {
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t n = ::readlink(link.c_str(), buffer.data(), buffer.size());
        if (n < 0) return std::nullopt;
        if (static_cast<std::size_t>(n) < buffer.size()) {
            return std::string(buffer.data(), static_cast<std::size_t>(n));
        }
        buffer.resize(buffer.size() * 2);
    }
}

OutputTarget failed(WriteFailure failure) {
    OutputTarget target;
    target.failure = failure;
    return target;
}

// Why the link at `link` (lstat gave `st`) must not be followed, if it must not.
std::optional<WriteFailure> refusal(const std::string& link, const struct stat& st) {
    struct stat folder {};
    if (::stat(folderof(link).c_str(), &folder) != 0) return WriteFailure{errno};
    if (mayfollow(st, folder, ::geteuid())) return std::nullopt;
    return WriteFailure{EACCES, "another user's link in a sticky folder"};
}

// Why a file of a folder's that is no regular file, folder or link is not written.
const char* notregular(mode_t mode) {
    if (S_ISFIFO(mode)) return "a FIFO, not a regular file";
    if (S_ISSOCK(mode)) return "a socket, not a regular file";
    return "a device, not a regular file";
}

}  // namespace

OutputTarget targetinfolder(int folder, const std::string& name) {
    OutputTarget target{OutputTarget::Kind::file, name, std::nullopt, {}, folder};
    struct stat st {};
    if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT) target.failure = {errno};
    } else if (S_ISREG(st.st_mode)) {
        target.file = st;
    } else if (S_ISDIR(st.st_mode)) {
        target.failure = {EISDIR};
    } else if (!S_ISLNK(st.st_mode)) {
        target.failure = {EEXIST, notregular(st.st_mode)};
    }
    return target;
}

std::string folderof(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? std::string(".") : folder;
}

OutputTarget resolvetarget(const std::string& path) {
    std::string current = path;
    for (int hops = 0;; ++hops) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0) {
            if (errno != ENOENT) return failed({errno});
            return {OutputTarget::Kind::file, current, std::nullopt, {}};  // made on success
        }
        if (S_ISREG(st.st_mode)) return {OutputTarget::Kind::file, current, st, {}};
        if (S_ISDIR(st.st_mode)) return failed({EISDIR});
        if (!S_ISLNK(st.st_mode) || onprocfs(folderof(current))) {
            return {OutputTarget::Kind::straight, path, std::nullopt, {}};
        }
        if (hops == kMaxLinks) return failed({ELOOP});
        if (const auto refused = refusal(current, st)) return failed(*refused);
        const auto target = linktarget(current);
        if (!target) return failed({errno});
        current = (!target->empty() && target->front() == '/') ? *target
                                                               : folderof(current) + "/" + *target;
    }
}

}  // namespace orrinth
