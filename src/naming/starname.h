#pragma once

#include <functional>
#include <string>

#include "core/dice.h"

namespace orrinth {

// Called with the name so far after every pick from the second on: the window
// shows the name growing in its edit box.
using NameProgress = std::function<void(const std::string&)>;

// Builds a new star name letter by letter into `starname` (any earlier name is
// replaced) and returns it.
const std::string& makestarname(Dice& dice, std::string& starname,
                                const NameProgress& progress = {});

}  // namespace orrinth
