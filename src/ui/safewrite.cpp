#include "ui/safewrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include <QFile>
#include <QRandomGenerator>

namespace orrinth {

namespace {

constexpr int kMaxLinks = 40;  // the kernel's own limit on a chain of links
constexpr int kTempTries = 100;

QString reasonof(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}

// The file a chain of symlinks ends at (relative targets are taken from the
// link's folder); the name itself when it is no link.
std::string followlinks(std::string path) {
    std::array<char, 4096> target{};
    for (int i = 0; i < kMaxLinks; ++i) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= target.size()) return path;
        const std::string next(target.data(), static_cast<std::size_t>(n));
        path = next.front() == '/' ? next : folderof(path) + next;
    }
    return path;  // a loop of links: the open reports it
}

int writeall(int fd, const QByteArray& data) {
    const char* at = data.constData();
    auto left = static_cast<std::size_t>(data.size());
    while (left > 0) {
        const ssize_t n = ::write(fd, at, left);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        at += n;
        left -= static_cast<std::size_t>(n);
    }
    return 0;
}

// A FIFO or a device: opened and written as it is, never replaced. A FIFO
// without a reader is reported rather than waited for.
std::optional<QString> writestraight(const std::string& path, const QByteArray& data) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return reasonof(errno);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    int code = writeall(fd, data);
    if (::close(fd) != 0 && code == 0) code = errno;
    if (code != 0) return reasonof(code);
    return std::nullopt;
}

// A new file beside `target`, made with the mode a new file gets (the umask
// applies); its name in `temp`.
int maketemp(const std::string& target, std::string& temp) {
    for (int i = 0; i < kTempTries; ++i) {
        temp = folderof(target) + ".orrinth-" +
               QByteArray::number(QRandomGenerator::global()->generate64(), 36).toStdString();
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The old file's owner, group and mode on the new one, as far as allowed.
void keepownership(int fd, const struct stat& old) {
    // Without the right to give the file away, the group alone may still be kept.
    const bool both = ::fchown(fd, old.st_uid, old.st_gid) == 0;
    [[maybe_unused]] const bool group =
        both || ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
    ::fchmod(fd, old.st_mode & 07777);
}

int fillandclose(int fd, const QByteArray& data) {
    int code = writeall(fd, data);
    if (code == 0 && ::fsync(fd) != 0) code = errno;
    if (::close(fd) != 0 && code == 0) code = errno;
    return code;
}

std::optional<QString> replaceregular(const std::string& target, const struct stat* old,
                                      const QByteArray& data) {
    if (old && ::access(target.c_str(), W_OK) != 0) return reasonof(errno);
    std::string temp;
    const int fd = maketemp(target, temp);
    if (fd < 0) return reasonof(errno);
    if (old) keepownership(fd, *old);
    int code = fillandclose(fd, data);
    if (code == 0 && ::rename(temp.c_str(), target.c_str()) != 0) code = errno;
    if (code != 0) {
        ::unlink(temp.c_str());
        return reasonof(code);
    }
    // The rename itself on disk, so a crash soon after keeps the new file.
    const std::string folder = folderof(target);
    const int dir =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return std::nullopt;
}

}  // namespace

std::optional<QString> writeatomically(const std::string& path, const QByteArray& data) {
    const std::string target = followlinks(path);
    struct stat old {};
    if (::stat(target.c_str(), &old) != 0) {
        if (errno != ENOENT) return reasonof(errno);
        return replaceregular(target, nullptr, data);
    }
    if (S_ISDIR(old.st_mode)) return reasonof(EISDIR);
    if (!S_ISREG(old.st_mode)) return writestraight(target, data);
    return replaceregular(target, &old, data);
}

bool fileexists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

std::string rawpath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString shownpath(const std::string& path) {
    return QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
}

std::string filenameof(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string folderof(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace orrinth
