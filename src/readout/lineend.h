#pragma once

namespace orrinth {

// Every text the readout writes, saved or shown, ends its lines with CR LF.
inline constexpr const char* kCrlf = "\r\n";

}  // namespace orrinth
