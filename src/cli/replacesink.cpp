#include "cli/replacesink.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>

#include "cli/fdsink.h"
#include "cli/tempfiles.h"
#include "cli/tempguard.h"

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
bool keepsnames(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    const bool kept = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                      (flags & (FS_APPEND_FL | FS_IMMUTABLE_FL)) != 0;
    ::close(fd);
    return kept;
}

// Gives an O_TMPFILE file the name `path`; errno on failure (EEXIST: taken).
int linkunnamed(int fd, const std::string& path) {
    if (::linkat(fd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0) return 0;
    if (errno == EEXIST) return errno;
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
    return errno;
}

class ReplaceSink final : public FdSink {
  public:
    ReplaceSink(int fd, const OutputTarget& target, std::string shown, std::string temp)
        : FdSink(fd, std::move(shown)),
          path_(target.path),
          folder_(folderof(target.path)),
          old_(target.file),
          temp_(std::move(temp)),
          mode_(target.file ? target.file->st_mode & 07777 : newfilemode()) {
        if (!temp_.empty()) guardtemporary(temp_);
    }
    ~ReplaceSink() override {
        if (!temp_.empty()) {
            ::unlink(temp_.c_str());
            releasetemporary();
        }
    }
    ReplaceSink(const ReplaceSink&) = delete;
    ReplaceSink& operator=(const ReplaceSink&) = delete;

    bool finish(std::string& error) override {
        flush();
        if (errno_ == 0) keepownerandmode();
        if (errno_ == 0 && ::fsync(fd_) != 0) errno_ = errno;
        if (errno_ == 0 && temp_.empty()) name();
        if (errno_ == 0 && !temp_.empty() && ::rename(temp_.c_str(), path_.c_str()) != 0) {
            errno_ = errno;
        }
        if (errno_ == 0) {
            temp_.clear();  // it is the target now
            releasetemporary();
        }
        closefd();
        return !failed(error);
    }

  private:
    void keepownerandmode() {
        // Only root may give a file away; a group the user belongs to may stay.
        if (old_ && ::fchown(fd_, old_->st_uid, old_->st_gid) != 0) {
            [[maybe_unused]] const int ignored =
                ::fchown(fd_, static_cast<uid_t>(-1), old_->st_gid);
        }
        if (::fchmod(fd_, mode_) != 0) errno_ = errno;  // after fchown, which clears set-id bits
    }

    // Names the unnamed file: straight as the target when there is none, or
    // under a temporary name to rename over it.
    void name() {
        int err = old_ ? EEXIST : linkunnamed(fd_, path_);
        if (err == 0) return;
        std::minstd_rand random(std::random_device{}());
        for (int i = 0; err == EEXIST && i < kNameTries; ++i) {
            std::string candidate = tempname(folder_, random);
            guardtemporary(candidate);
            err = linkunnamed(fd_, candidate);
            if (err == 0) {
                temp_ = std::move(candidate);
            } else {
                releasetemporary();
            }
        }
        errno_ = err;
    }

    std::string path_;
    std::string folder_;
    std::optional<struct stat> old_;
    std::string temp_;  // the named temporary, while there is one
    mode_t mode_;
};

// An unnamed file can be named later through AT_EMPTY_PATH (root) or /proc.
bool canlinkunnamed() {
    return ::geteuid() == 0 || ::access("/proc/self/fd", X_OK) == 0;
}

}  // namespace

std::unique_ptr<OutputSink> replacesink(const OutputTarget& target, const std::string& shown,
                                        std::string& error, TempFile kind) {
    const std::string folder = folderof(target.path);
    const auto refuse = [&](int err) {
        error = cannotwrite(shown, err);
        return nullptr;
    };
    // Replacing is no way around a file's own permissions.
    if (target.file && ::faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0) {
        return refuse(errno);
    }
    const bool tryunnamed = kind == TempFile::unnamedwherepossible && canlinkunnamed();
    int fd = tryunnamed ? ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600) : -1;
    const bool unnamed = fd >= 0;
    if (!unnamed && tryunnamed && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        return refuse(errno);  // the folder itself is at fault
    }
    if ((target.file || !unnamed) && keepsnames(folder)) {
        if (unnamed) ::close(fd);
        return refuse(EPERM);
    }
    removeleftovers(folder);
    std::string temp;
    if (unnamed) {
        ::flock(fd, LOCK_EX);  // held also while it has a name, just before the rename
    } else {
        fd = makenamedtemp(folder, temp);
        if (fd < 0) return refuse(errno);
    }
    return std::make_unique<ReplaceSink>(fd, target, shown, std::move(temp));
}

}  // namespace orrinth
