#pragma once

#include <ostream>

namespace orrinth {

void printhelp(std::ostream& out);
void printversion(std::ostream& out);

}  // namespace orrinth
