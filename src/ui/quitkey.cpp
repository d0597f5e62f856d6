#include "ui/quitkey.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QShortcut>

#include "ui/resultswindow.h"

namespace orrinth {

void addQuitKey(QWidget& window) {
    // Each window its own: a modal window blocks the shortcuts of the others.
    auto* key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), &window);
    QObject::connect(key, &QShortcut::activated, &window, [] { quitProgram(); });
}

bool quitProgram() {
    QList<QPointer<ResultsWindow>> open;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* results = qobject_cast<ResultsWindow*>(window); results && results->isVisible())
            open << results;
    }
    for (const QPointer<ResultsWindow>& results : open) {
        if (!results || !results->isVisible()) continue;
        results->raise();
        results->activateWindow();
        results->reject();  // asks first when typed notes would be lost
        if (results && results->isVisible()) return false;
    }
    QApplication::closeAllWindows();
    QCoreApplication::quit();
    return true;
}

}  // namespace orrinth
