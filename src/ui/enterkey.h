#pragma once

class QWidget;

namespace orrinth {

// Enter and Return on a focused push button of `window` press it, as Space
// does. Qt's own default-button rule is no help here: in a dialog it would
// press the default button from a check box too.
void enterPressesButtons(QWidget& window);

}  // namespace orrinth
