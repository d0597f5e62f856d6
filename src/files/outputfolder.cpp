#include "files/outputfolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include "files/linkrule.h"
#include "files/tempfiles.h"

namespace orrinth {

namespace {

constexpr int kMaxLinks = 40;  // as many as the kernel follows before ELOOP

std::string withoutendslashes(const std::string& path) {
    const std::size_t last = path.find_last_not_of('/');
    return last == std::string::npos ? path.substr(0, 1) : path.substr(0, last + 1);
}

struct PathParts {
    std::string parent;
    std::string name;
};

PathParts split(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return {".", path};
    const std::string name = path.substr(slash + 1);
    return {slash == 0 ? "/" : path.substr(0, slash), name.empty() ? "." : name};
}

std::optional<std::string> linktarget(int at, const std::string& name) {
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t n = ::readlinkat(at, name.c_str(), buffer.data(), buffer.size());
        if (n < 0) return std::nullopt;
        if (static_cast<std::size_t>(n) < buffer.size()) {
            return std::string(buffer.data(), static_cast<std::size_t>(n));
        }
        buffer.resize(buffer.size() * 2);
    }
}

// A folder removed while open still opens, and "." still names the working
// folder a shell left behind: told apart from a plain missing name.
bool removed(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && st.st_nlink == 0;
}

std::optional<WriteFailure> gone(int fd, const char* what) {
    if (!removed(fd)) return std::nullopt;
    return WriteFailure{ENOENT, what};
}

constexpr const char* kWorkingGone = "the working folder no longer exists";

int openlast(int up, const std::string& name) {
    return ::openat(up, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// One step of opening `current`: its descriptor, or -1 with `failure` set,
// or -1 with `current` moved to the target of the link it was.
int openstep(std::string& current, bool make, WriteFailure& failure) {
    const PathParts parts = split(current);
    const int up = ::open(parts.parent.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (up < 0) {
        failure = {errno};
        return -1;
    }
    int fd = openlast(up, parts.name);
    if (fd < 0 && errno == ENOENT && make &&
        (::mkdirat(up, parts.name.c_str(), 0777) == 0 || errno == EEXIST)) {
        fd = openlast(up, parts.name);
    }
    const int err = errno;
    struct stat st {
    }, folder{};
    if (fd >= 0) {
        // fine
    } else if ((err == ENOTDIR || err == ELOOP) &&
               ::fstatat(up, parts.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
               S_ISLNK(st.st_mode)) {
        if (::fstat(up, &folder) != 0) {
            failure = {errno};
        } else if (!mayfollow(st, folder, ::geteuid())) {
            failure = {EACCES, "another user's link in a sticky folder"};
        } else if (const auto target = linktarget(up, parts.name)) {
            current = (!target->empty() && target->front() == '/')
                          ? withoutendslashes(*target)
                          : parts.parent + "/" + withoutendslashes(*target);
        } else {
            failure = {errno};
        }
    } else if (const auto deleted =
                   gone(up, parts.parent == "." ? kWorkingGone
                                                : "the folder holding it no longer exists")) {
        failure = *deleted;
    } else {
        failure = {err};
    }
    ::close(up);
    return fd;
}

// Reads the names of the open folder `fd`, until `stop` says so; whether it did.
template <class Stop>
bool anyname(int fd, Stop stop) {
    const int own = ::openat(fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (own < 0) return false;
    DIR* dir = ::fdopendir(own);
    if (dir == nullptr) {
        ::close(own);
        return false;
    }
    bool stopped = false;
    while (const dirent* entry = ::readdir(dir)) {
        if (stop(entry->d_name)) {
            stopped = true;
            break;
        }
    }
    ::closedir(dir);
    return stopped;
}

}  // namespace

OutputFolder::~OutputFolder() {
    ::close(fd_);
}

std::string OutputFolder::pathof(std::string_view name) const {
    return (path_ == "/" ? path_ : path_ + "/") + std::string(name);
}

// A file of the folder's own, not "." or ".." or a run's temporary.
bool isfoldersfile(const char* name) {
    return std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0 && !istempname(name);
}

bool OutputFolder::holdsfiles() const {
    return anyname(fd_, isfoldersfile);
}

bool holdsfiles(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool holds = anyname(fd, isfoldersfile);
    ::close(fd);
    return holds;
}

std::unique_ptr<OutputFolder> openfolder(const std::string& path, MissingFolder missing,
                                         LeftoverSweep& sweep, WriteFailure& failure) {
    const std::string shown = withoutendslashes(path);
    std::string current = shown;
    int fd = -1;
    for (int hops = 0; fd < 0; ++hops) {
        if (hops > kMaxLinks) {
            failure = {ELOOP};
            return nullptr;
        }
        // Only the folder asked for is made, never one a link leads to.
        failure = {};
        fd = openstep(current, missing == MissingFolder::make && hops == 0, failure);
        if (failure.error != 0) return nullptr;
    }
    auto folder = std::make_unique<OutputFolder>(fd, shown);
    if (const auto deleted = gone(fd, shown == "." ? kWorkingGone : "it no longer exists")) {
        failure = *deleted;
        return nullptr;
    }
    // Where the filesystem has no locks (some network ones), the run goes on unlocked.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        failure = {errno, "another run is writing into this folder"};
        return nullptr;
    }
    sweep.sweep(fd, shown);
    return folder;
}

}  // namespace orrinth
