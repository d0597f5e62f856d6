#pragma once

class QWidget;

namespace orrinth {

// Ctrl+Q in `window` quits the program (see quitProgram).
void addQuitKey(QWidget& window);

// Ends the program as closing every window would: each open results window
// with typed notes asks first, and one that stays open (Cancel, or a save
// that failed) keeps the program running. True when it is ending.
bool quitProgram();

}  // namespace orrinth
