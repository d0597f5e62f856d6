#include "files/replacebatch.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "files/fileoutput.h"

namespace orrinth {

bool ReplaceBatch::failed(const WriteFailure& failure, const std::string& where) {
    if (failure_.error == 0) {
        failure_ = failure;
        where_ = where;
    }
    return false;
}

bool ReplaceBatch::add(const std::string& path, std::string_view bytes) {
    if (failure_.error != 0) return false;
    const OutputTarget target = resolvetarget(path);
    if (target.failure.error == 0 && target.kind == OutputTarget::Kind::file) {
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
    if (!file) return failed(failure, target.path);
    file->write(bytes);
    // A named temporary is guarded alone, so it cannot wait.
    if (!file->unnamed() || !file->prepare()) {
        return file->finish(failure) || failed(failure, target.path);
    }
    waiting_.push_back(std::move(file));
    return waiting_.size() < kBatch || settle();
}

bool ReplaceBatch::settle() {
    std::vector<std::unique_ptr<Replacement>> files;
    files.swap(waiting_);
    std::vector<dev_t> synced;
    for (const auto& file : files) {
        struct stat st {};
        if (::fstat(file->fd(), &st) != 0) st.st_dev = 0;
        if (std::find(synced.begin(), synced.end(), st.st_dev) != synced.end()) continue;
        // Reports a write-back error of the filesystem since this file was
        // opened; then none of them goes in place.
        if (::syncfs(file->fd()) != 0) return failed({errno}, file->path());
        synced.push_back(st.st_dev);
    }
    bool placed = true;
    for (const auto& file : files) {
        WriteFailure failure;
        if (!file->place(failure)) placed = failed(failure, file->path());
    }
    return placed;
}

bool ReplaceBatch::finish() {
    settle();
    return failure_.error == 0;
}

}  // namespace orrinth
