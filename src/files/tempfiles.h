#pragma once

#include <random>
#include <string>
#include <string_view>

namespace orrinth {

// Named temporaries are "<folder>/.orrinth-gen.XXXXXX". A run holds an
// exclusive flock(2) on its own temporary for as long as it lives, so a
// temporary nobody holds is a leftover of a run that was killed outright.

// Whether `name` (no folder) is such a temporary's.
bool istempname(std::string_view name);

// A fresh temporary name in `folder` (not yet made).
std::string tempname(const std::string& folder, std::minstd_rand& random);

// Makes and locks a named temporary in `folder`, relative to the open folder
// `at` (AT_FDCWD: the working folder); its descriptor, or -1 with errno set.
int makenamedtemp(int at, const std::string& folder, std::string& path);

// Removes the leftovers in `folder` (relative to `at`) that the operating
// system lets this process remove.
void removeleftovers(int at, const std::string& folder);

}  // namespace orrinth
