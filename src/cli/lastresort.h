#pragma once

namespace orrinth {

// An allocation that fails where no exception may pass (a destructor) ends a
// program through std::terminate. Installed, that ending is still orrinth-gen's
// own: "orrinth-gen: out of memory", status 1, no temporary left behind,
// rather than an abort. Any other unhandled exception still aborts.
void endoutofmemoryquietly();

}  // namespace orrinth
