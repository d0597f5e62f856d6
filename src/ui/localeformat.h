#pragma once

#include "core/numformat.h"

namespace orrinth {

// Numbers in every text the windows show use the user's decimal separator.
NumFormat localeFormat();

}  // namespace orrinth
