/*
 * Sweeps each folder at most once per LeftoverSweep, keyed by its shown name, then tells the
 * observer; a repeat call does nothing.
 */
#include "files/leftoversweep.h"

#include <fcntl.h>

#include "files/tempfiles.h"

namespace orrinth {

void LeftoverSweep::sweep(const std::string& folder) {
    if (!done_.insert(folder).second) return;
    removeleftovers(AT_FDCWD, folder);
    if (swept_) swept_(folder);
}

void LeftoverSweep::sweep(int at, const std::string& shown) {
    if (!done_.insert(shown).second) return;
    removeleftovers(at, ".");
    if (swept_) swept_(shown);
}

}  // namespace orrinth
