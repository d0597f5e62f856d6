#include "files/replacebatch.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "files/fileoutput.h"

namespace orrinth {

std::unique_ptr<Replacement> ReplaceBatch::begin(const OutputTarget& target, WriteFailure& failure,
                                                 std::string& where) {
    std::unique_ptr<Replacement> file = beginreplacement(target, sweep_, failure);
    // Out of descriptors: the waiting files give theirs back.
    if (!file && (failure.error == EMFILE || failure.error == ENFILE) && !waiting_.empty()) {
        if (!settle(failure, where)) return nullptr;
        file = beginreplacement(target, sweep_, failure);
    }
    return file;
}

bool ReplaceBatch::add(const std::string& path, std::string_view bytes, WriteFailure& failure,
                       std::string& where) {
    where = path;
    const OutputTarget target = resolvetarget(path);
    if (target.failure.error != 0 || target.kind != OutputTarget::Kind::file) {
        // Not a regular file: written straight, or refused.
        const std::unique_ptr<FileOutput> out = openoutput(target, sweep_, failure);
        if (!out) return false;
        out->write(bytes);
        return out->finish(failure);
    }
    std::unique_ptr<Replacement> file = begin(target, failure, where);
    if (!file) {
        waiting_.clear();
        return false;
    }
    where = path;
    file->write(bytes);
    // A named temporary is guarded alone, so it cannot wait.
    if (!file->unnamed()) return file->finish(failure);
    if (!file->prepare()) return file->place(failure);
    waiting_.push_back(std::move(file));
    return waiting_.size() < kBatch || settle(failure, where);
}

bool ReplaceBatch::settle(WriteFailure& failure, std::string& where) {
    std::vector<dev_t> synced;
    for (const auto& file : waiting_) {
        struct stat st {};
        if (::fstat(file->fd(), &st) != 0) st.st_dev = 0;
        if (std::find(synced.begin(), synced.end(), st.st_dev) != synced.end()) continue;
        // Reports a write-back error of the filesystem since this file was opened.
        if (::syncfs(file->fd()) != 0) {
            failure = {errno};
            where = file->path();
            waiting_.clear();
            return false;
        }
        synced.push_back(st.st_dev);
    }
    std::vector<std::unique_ptr<Replacement>> files;
    files.swap(waiting_);
    for (const auto& file : files) {
        if (!file->place(failure)) {
            where = file->path();
            return false;
        }
    }
    return true;
}

}  // namespace orrinth
