#include <QApplication>
#include <QCommandLineParser>

#include "flow/session.h"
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

    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("Generates random fictional star systems."));
    options.addHelpOption();
    options.addVersionOption();
    options.addPositionalArgument(QStringLiteral("file"),
                                  QStringLiteral("A saved Orrinth system (.json) to open."),
                                  QStringLiteral("[file]"));
    options.process(app);

    orrinth::Session session(orrinth::Dice::clock(), orrinth::localeformat());
    orrinth::StarNameWindow form(session);
    form.show();
    // "Open with" hands over the file as the first argument.
    if (!options.positionalArguments().isEmpty())
        form.openFile(options.positionalArguments().constFirst());
    return QApplication::exec();
}
