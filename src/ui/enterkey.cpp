/*
 * Makes Enter and Return press the focused push button. One filter object, owned by the window, is
 * installed on every push button the window holds at the time of the call.
 */
#include "ui/enterkey.h"

#include <QKeyEvent>
#include <QPushButton>

namespace orrinth {

namespace {

class EnterPresses : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        auto* button = qobject_cast<QPushButton*>(watched);
        // Only a bare Enter counts. The keypad flag is masked off so that the keypad's Enter,
        // which carries that flag, still passes.
        if (!enter || !button || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        if (button->isEnabled()) button->click();
        // A disabled button still takes the key, so the key goes no further.
        return true;
    }
};

}  // namespace

void enterPressesButtons(QWidget& window) {
    auto* filter = new EnterPresses(&window);
    for (QPushButton* button : window.findChildren<QPushButton*>())
        button->installEventFilter(filter);
}

}  // namespace orrinth
