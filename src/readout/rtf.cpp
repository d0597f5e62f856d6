#include "readout/rtf.h"

namespace orrinth {
// Placeholder until the writers land.
std::string rtfdocument(std::string_view utf8text) { return std::string(utf8text); }
}  // namespace orrinth
