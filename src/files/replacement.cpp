#include "files/replacement.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>

#include "files/fileattributes.h"
#include "files/tempfiles.h"
#include "files/tempguard.h"

namespace orrinth {

namespace {

constexpr int kNameTries = 100;

// The permissions a new file gets from open(2): 0666 less the umask.
mode_t newfilemode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666) & ~mask;
}

// An append-only or immutable folder lets a file in but never a name out:
// a temporary could be neither renamed over the target nor removed.
bool keepsnames(int at, const std::string& folder) {
    const int fd = ::openat(at, folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    const bool kept = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                      (flags & (FS_APPEND_FL | FS_IMMUTABLE_FL)) != 0;
    ::close(fd);
    return kept;
}

// Gives an O_TMPFILE file the name `path` (relative to `at`); errno on
// failure (EEXIST: taken).
int linkunnamed(int fd, int at, const std::string& path) {
    if (::linkat(fd, "", at, path.c_str(), AT_EMPTY_PATH) == 0) return 0;
    if (errno == EEXIST) return errno;
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), at, path.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
    return errno;
}

// An unnamed file can be named later through AT_EMPTY_PATH (root) or /proc.
bool canlinkunnamed() {
    return ::geteuid() == 0 || ::access("/proc/self/fd", X_OK) == 0;
}

}  // namespace

Replacement::Replacement(int fd, int at, std::string path, std::string temp)
    : writer_(fd),
      at_(at),
      path_(std::move(path)),
      folder_(folderof(path_)),
      temp_(std::move(temp)),
      unnamed_(temp_.empty()) {
    if (!temp_.empty()) guardtemporary(at_, temp_);
}

Replacement::~Replacement() {
    if (!temp_.empty()) {
        ::unlinkat(at_, temp_.c_str(), 0);
        releasetemporary();
    }
}

bool Replacement::finish(WriteFailure& failure) {
    if (prepare() && ::fsync(fd()) != 0) writer_.fail(errno);
    return place(failure);
}

bool Replacement::prepare() {
    writer_.flush();
    if (!writer_.ok()) return false;
    // Read now, not when the run began: what the user set meanwhile counts too.
    if (const auto old = readattributes(at_, path_)) {
        replacing_ = true;
        if (const int err = keepattributes(fd(), *old); err != 0) writer_.fail(err);
    } else if (!unnamed_) {
        // A named temporary was made private. An unnamed file was made with
        // 0666 and got the umask or the folder's default ACL, as with the shell's >.
        if (::fchmod(fd(), newfilemode()) != 0) writer_.fail(errno);
    }
    return writer_.ok();
}

bool Replacement::place(WriteFailure& failure) {
    if (writer_.ok() && unnamed_) name();
    if (writer_.ok() && !temp_.empty() && ::renameat(at_, temp_.c_str(), at_, path_.c_str()) != 0) {
        writer_.fail(errno);
    }
    if (writer_.ok()) {
        temp_.clear();  // it is the target now
        releasetemporary();
    }
    writer_.close();
    failure = {writer_.error()};
    return writer_.ok();
}

// Names the unnamed file: straight as the target when there is none, or
// under a temporary name to rename over it.
void Replacement::name() {
    int err = replacing_ ? EEXIST : linkunnamed(fd(), at_, path_);
    if (err == 0) return;
    std::minstd_rand random(std::random_device{}());
    for (int i = 0; err == EEXIST && i < kNameTries; ++i) {
        std::string candidate = tempname(folder_, random);
        guardtemporary(at_, candidate);
        err = linkunnamed(fd(), at_, candidate);
        if (err == 0) {
            temp_ = std::move(candidate);
        } else {
            releasetemporary();
        }
    }
    if (err != 0) writer_.fail(err);
}

std::unique_ptr<Replacement> beginreplacement(const OutputTarget& target, LeftoverSweep& sweep,
                                              WriteFailure& failure, TempFile kind) {
    const std::string folder = folderof(target.path);
    const int at = target.folder;
    const auto refuse = [&](int err) {
        failure = {err};
        return nullptr;
    };
    // Replacing is no way around a file's own permissions.
    if (target.file && ::faccessat(at, target.path.c_str(), W_OK, AT_EACCESS) != 0) {
        return refuse(errno);
    }
    const bool tryunnamed = kind == TempFile::unnamedwherepossible && canlinkunnamed();
    int fd = tryunnamed ? ::openat(at, folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666) : -1;
    const bool unnamed = fd >= 0;
    if (!unnamed && tryunnamed && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        return refuse(errno);  // the folder itself is at fault
    }
    if ((target.file || !unnamed) && keepsnames(at, folder)) {
        if (unnamed) ::close(fd);
        return refuse(EPERM);
    }
    if (at == AT_FDCWD) sweep.sweep(folder);
    std::string temp;
    if (unnamed) {
        ::flock(fd, LOCK_EX);  // held also while it has a name, just before the rename
    } else {
        fd = makenamedtemp(at, folder, temp);
        if (fd < 0) return refuse(errno);
    }
    return std::make_unique<Replacement>(fd, at, target.path, std::move(temp));
}

}  // namespace orrinth
