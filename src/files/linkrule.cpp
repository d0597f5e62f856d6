/*
 * Outside a sticky folder any link may be followed; inside one, only the follower's or the
 * owner's.
 */
#include "files/linkrule.h"

namespace orrinth {

bool mayfollow(const struct stat& link, const struct stat& folder, uid_t follower) {
    if ((folder.st_mode & S_ISVTX) == 0) return true;
    return link.st_uid == follower || link.st_uid == folder.st_uid;
}

}  // namespace orrinth
