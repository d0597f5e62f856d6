#pragma once

#include <string>
#include <string_view>

namespace orrinth {

std::string_view helptext();
std::string versiontext();

}  // namespace orrinth
