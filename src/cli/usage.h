/*
 * Declares the program's help and version texts.
 */
#pragma once

#include <string>
#include <string_view>

namespace orrinth {

std::string helptext();
std::string versiontext();

}  // namespace orrinth
