#include <QApplication>

#include "flow/session.h"
#include "ui/localeformat.h"
#include "ui/starnamewindow.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orrinth"));
    // Lets Wayland desktops match the windows to the installed entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral("org.orrinth.Orrinth"));
    QApplication::setStyle(QStringLiteral("Fusion"));  // honours the windows' colours

    orrinth::Session session(orrinth::Dice::clock(), orrinth::localeformat());
    orrinth::StarNameWindow form(session);
    form.show();
    return QApplication::exec();
}
