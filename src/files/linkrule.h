#pragma once

#include <sys/stat.h>

namespace orrinth {

// Whether a symbolic link may be followed where it lies. Anyone may plant a
// link in a sticky folder (the system's temporary folder, a shared drop
// folder), so the kernel refuses to follow one there that belongs neither to
// the follower nor to the folder's owner (fs.protected_symlinks). Following a
// link by hand bypasses that check, so the same rule is applied here whatever
// the kernel's setting; a sticky folder counts even when it is only group-writable.
bool mayfollow(const struct stat& link, const struct stat& folder, uid_t follower);

}  // namespace orrinth
