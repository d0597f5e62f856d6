#include <iostream>
#include <string>
#include <vector>

#include <QApplication>

#include "core/dice.h"
#include "ui/commandline.h"
#include "ui/localeformat.h"
#include "ui/starnamewindow.h"
#include "version.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orrinth"));
    QApplication::setApplicationVersion(QString::fromUtf8(orrinth::kVersion));
    // Lets Wayland desktops match the windows to the installed entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral("org.orrinth.Orrinth"));
    QApplication::setStyle(QStringLiteral("Fusion"));  // honours the windows' colours

    // The arguments' own bytes: a file name need not be UTF-8. Qt has taken its
    // own options out of argv by now.
    const std::vector<std::string> args(argv + 1, argv + argc);
    const orrinth::Launch launch = orrinth::parselaunch(args);
    switch (launch.action) {
        case orrinth::Launch::Action::help:
            std::cout << orrinth::launchhelp();
            return 0;
        case orrinth::Launch::Action::version:
            std::cout << "orrinth " << orrinth::kVersion << '\n';
            return 0;
        case orrinth::Launch::Action::bad:
            std::cerr << "orrinth: " << launch.message << '\n';
            return 2;
        case orrinth::Launch::Action::run:
            break;
    }

    orrinth::StarNameWindow form(orrinth::Dice::clock(), orrinth::localeformat());
    form.show();
    // "Open with" hands over the file as the first argument.
    if (launch.file) form.openFile(*launch.file);
    if (launch.seeded) form.openSeeded(*launch.seeded);
    return QApplication::exec();
}
