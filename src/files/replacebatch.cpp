/*
 * Writes many whole files for one run, by path or by name in an open folder, keeping only the
 * first failure and where it happened. Regular targets become Replacements; unnamed ones wait
 * until kBatch are ready, then settle() syncs each filesystem once and places them. Other targets
 * are written straight through openoutput().
 */
#include "files/replacebatch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>

#include "files/fileoutput.h"

namespace orrinth {

namespace {

// Whether the regular file `target` names holds exactly `bytes`: read, never
// waited on, and only if still the file that was looked at.
bool holdsbytes(const OutputTarget& target, std::string_view bytes) {
    // A size mismatch decides at once without opening the file, and a target with no existing file
    // never matches.
    if (!target.file || static_cast<std::uint64_t>(target.file->st_size) != bytes.size()) {
        return false;
    }
    const int fd = ::openat(target.folder, target.path.c_str(),
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    // Inode, device and type must still be those targetinfolder saw, so a file swapped in
    // meanwhile is not compared.
    bool same = ::fstat(fd, &st) == 0 && st.st_ino == target.file->st_ino &&
                st.st_dev == target.file->st_dev && S_ISREG(st.st_mode);
    std::array<char, 1 << 16> buffer{};
    while (same) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A read error counts as a mismatch; at end of file the content matches only if no
            // expected bytes remain.
            same = n == 0 && bytes.empty();
            break;
        }
        const auto got = static_cast<std::size_t>(n);
        // Each chunk must equal the next part of bytes; a chunk longer than what remains means the
        // file is longer, a mismatch.
        same = got <= bytes.size() && std::string_view(buffer.data(), got) == bytes.substr(0, got);
        bytes.remove_prefix(std::min(got, bytes.size()));
    }
    ::close(fd);
    return same;
}

}  // namespace

// Keeps only the first failure, and always returns false so that callers can return its result
// directly.
bool ReplaceBatch::failed(const WriteFailure& failure, const std::string& where) {
    if (failure_.error == 0) {
        failure_ = failure;
        where_ = where;
    }
    return false;
}

bool ReplaceBatch::add(const std::string& path, std::string_view bytes) {
    if (failure_.error != 0) return false;
    if (folder_ != nullptr) {
        const OutputTarget target = targetinfolder(folder_->fd(), path);
        if (target.failure.error != 0) return failed(target.failure, folder_->pathof(path));
        if (holdsbytes(target, bytes)) return true;
        return addreplacement(target, bytes);
    }
    const OutputTarget target = resolvetarget(path);
    if (target.failure.error == 0 && target.kind == OutputTarget::Kind::file) {
        // addreplacement has already recorded its own failure, so this failed() call changes
        // nothing and only yields false.
        return addreplacement(target, bytes) || failed(failure_, path);
    }
    // Not a regular file: written straight, or refused.
    WriteFailure failure;
    const std::unique_ptr<FileOutput> out = openoutput(target, sweep_, failure);
    if (out) {
        out->write(bytes);
        if (out->finish(failure)) return true;
    }
    return failed(failure, path);
}

bool ReplaceBatch::addreplacement(const OutputTarget& target, std::string_view bytes) {
    WriteFailure failure;
    std::unique_ptr<Replacement> file = beginreplacement(target, sweep_, failure);
    // Out of descriptors: the waiting files give theirs back.
    if (!file && (failure.error == EMFILE || failure.error == ENFILE) && !waiting_.empty()) {
        if (!settle()) return false;
        file = beginreplacement(target, sweep_, failure);
    }
    if (!file) return failed(failure, shown(target.path));
    file->write(bytes);
    // A named temporary is guarded alone, so it cannot wait.
    if (!file->unnamed() || !file->prepare()) {
        return file->finish(failure) || failed(failure, shown(target.path));
    }
    waiting_.push_back(std::move(file));
    // When the 256th file is waiting, the batch settles; before that, add succeeds while the file
    // is still unplaced.
    return waiting_.size() < kBatch || settle();
}

bool ReplaceBatch::settle() {
    std::vector<std::unique_ptr<Replacement>> files;
    files.swap(waiting_);
    std::vector<dev_t> synced;
    for (const auto& file : files) {
        struct stat st {};
        if (::fstat(file->fd(), &st) != 0) st.st_dev = 0;
        // One syncfs per filesystem: 256 files on one device cost a single call.
        if (std::find(synced.begin(), synced.end(), st.st_dev) != synced.end()) continue;
        // Reports a write-back error of the filesystem since this file was
        // opened; then none of them goes in place.
        if (::syncfs(file->fd()) != 0) return failed({errno}, shown(file->path()));
        synced.push_back(st.st_dev);
    }
    // Placing goes on after a failure, so every file that can be placed is placed; only the first
    // failure is kept.
    bool placed = true;
    for (const auto& file : files) {
        WriteFailure failure;
        if (!file->place(failure)) placed = failed(failure, shown(file->path()));
    }
    return placed;
}

std::string ReplaceBatch::shown(const std::string& path) const {
    return folder_ != nullptr ? folder_->pathof(path) : path;
}

bool ReplaceBatch::finish() {
    // The result of settle() is ignored: failure_ already holds any failure, including earlier
    // ones from add.
    settle();
    return failure_.error == 0;
}

}  // namespace orrinth
