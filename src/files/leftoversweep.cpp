#include "files/leftoversweep.h"

#include "files/tempfiles.h"

namespace orrinth {

void LeftoverSweep::sweep(const std::string& folder) {
    if (!done_.insert(folder).second) return;
    removeleftovers(folder);
    if (swept_) swept_(folder);
}

}  // namespace orrinth
