/*
 * Reads a regular file by name, opened relative to an open folder with O_NOFOLLOW and O_NONBLOCK
 * so that no link is followed and no FIFO is waited on. A missing name, a link or a file that is
 * not regular yields neither bytes nor failure; an error from open, fstat or read yields only a
 * failure.
 */
#include "files/folderread.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace orrinth {

FolderRead readinfolder(const OutputFolder& folder, std::string_view name) {
    const std::string path(name);
    const int fd = ::openat(folder.fd(), path.c_str(),
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // ELOOP: a link, which the run replaces as a name.
        if (errno == ENOENT || errno == ELOOP) return {};
        return {std::nullopt, {errno}};
    }
    FolderRead read;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        read.failure = {errno};
    } else if (S_ISREG(st.st_mode)) {
        std::string bytes;
        bytes.reserve(static_cast<std::size_t>(st.st_size));
        std::array<char, 1 << 16> buffer{};
        ssize_t n = 0;
        // The size only reserves space; reading until read returns 0 also takes in what the file
        // gained since fstat.
        while ((n = ::read(fd, buffer.data(), buffer.size())) != 0) {
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) break;
            bytes.append(buffer.data(), static_cast<std::size_t>(n));
        }
        if (n < 0) {
            read.failure = {errno};
        } else {
            read.bytes = std::move(bytes);
        }
    }
    ::close(fd);
    return read;
}

}  // namespace orrinth
