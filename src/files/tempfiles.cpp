/*
 * Names, creates and sweeps the hidden temporaries used for named replacements. makenamedtemp
 * draws random names until an exclusive create succeeds, then holds an exclusive flock on the new
 * file. removeleftovers walks a folder and passes each entry that istempname accepts to
 * removeifleftover. That function unlinks only files it can lock without waiting. The lock is the
 * signal shared between runs: a held temporary belongs to a live run, and an unheld one is a
 * leftover.
 */
#include "files/tempfiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

namespace orrinth {

namespace {

constexpr std::string_view kPrefix = ".orrinth-gen.";
constexpr std::string_view kLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// A temporary's name is the 13-character prefix plus 6 letters, so istempname accepts exactly 19
// characters.
constexpr std::size_t kRandomLetters = 6;
constexpr int kTries = 100;

// Removes `name` of the open folder `dir` if it is a regular file nobody
// holds, and still the file checked.
void removeifleftover(int dir, const char* name) {
    // O_NOFOLLOW makes a link of that name fail to open instead of being followed, and O_NONBLOCK
    // keeps a FIFO of that name from stalling the sweep.
    const int fd = ::openat(dir, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    struct stat held {
    }, named{};
    // The non-blocking lock skips a live run's temporary at once. The fstatat check afterwards
    // confirms the name still refers to the file that was locked before it is unlinked.
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::fstatat(dir, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == held.st_dev &&
        named.st_ino == held.st_ino) {
        ::unlinkat(dir, name, 0);
    }
    ::close(fd);
}

}  // namespace

bool istempname(std::string_view name) {
    if (name.size() != kPrefix.size() + kRandomLetters ||
        name.substr(0, kPrefix.size()) != kPrefix) {
        return false;
    }
    const std::string_view tail = name.substr(kPrefix.size());
    return std::all_of(tail.begin(), tail.end(),
                       [](char c) { return kLetters.find(c) != std::string_view::npos; });
}

std::string tempname(const std::string& folder, std::minstd_rand& random) {
    std::string name = folder + "/" + std::string(kPrefix);
    std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
    for (std::size_t i = 0; i < kRandomLetters; ++i) name += kLetters[pick(random)];
    return name;
}

int makenamedtemp(int at, const std::string& folder, std::string& path) {
    std::minstd_rand random(std::random_device{}());
    for (int i = 0; i < kTries; ++i) {
        path = tempname(folder, random);
        const int fd =
            ::openat(at, path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            // Only a name collision retries; any other openat error returns -1 with openat's
            // errno.
            if (errno == EEXIST) continue;
            return -1;
        }
        // Another run's sweep may have taken it before the lock: then make another.
        struct stat st {};
        // This lock waits, so a sweeper briefly holding it is outlasted. A link count of 0 means
        // that sweeper unlinked the file after it was opened, so the descriptor has no name left.
        if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &st) == 0 && st.st_nlink > 0) return fd;
        ::close(fd);
    }
    // After 100 colliding names the caller sees EEXIST rather than a stale errno.
    errno = EEXIST;
    return -1;
}

void removeleftovers(int at, const std::string& folder) {
    const int fd = ::openat(at, folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    DIR* dir = ::fdopendir(fd);
    if (dir == nullptr) {
        ::close(fd);
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        // Removal uses the descriptor of the folder being read, so it acts on the folder listed,
        // not on `folder` resolved again.
        if (istempname(entry->d_name)) removeifleftover(::dirfd(dir), entry->d_name);
    }
    ::closedir(dir);
}

}  // namespace orrinth
