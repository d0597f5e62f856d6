#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include "core/dice.h"
#include "ui/commandline.h"
#include "ui/localeformat.h"
#include "ui/mapwindow.h"
#include "ui/resultswindow.h"
#include "ui/starnamewindow.h"
#include "version.h"

namespace {

// --help and --version are answered before Qt starts, so they need no display;
// as orrinth-gen, the answer counts only once it is written.
int answer(std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(STDOUT_FILENO, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            std::cerr << "orrinth: cannot write the standard output: " << std::strerror(errno)
                      << '\n';
            return 1;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

// With ORRINTH_REPORT_OPENED set, the tests learn which system the windows
// opened: its results window's title and seed line, a map window's title, a
// message's text, on stdout, then the end.
void reportOpened() {
    QTimer::singleShot(0, [] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible()) continue;
            if (qobject_cast<orrinth::MapWindow*>(window))
                std::cout << window->windowTitle().remove(QStringLiteral("[*]")).toStdString()
                          << '\n';
            if (auto* box = qobject_cast<QMessageBox*>(window))
                std::cout << box->text().toStdString() << '\n';
            if (auto* results = qobject_cast<orrinth::ResultsWindow*>(window)) {
                const auto* seed = results->findChild<QLabel*>(QStringLiteral("Seed"));
                std::cout << results->windowTitle().remove(QStringLiteral("[*]")).toStdString()
                          << '\n'
                          << seed->text().toStdString() << std::endl;
            }
        }
        QApplication::exit(0);
    });
}

// Qt's messages while QApplication starts. Without a display Qt writes half a
// dozen lines and aborts; held back, they become one line and status 1.
class HeldMessages {
  public:
    HeldMessages() : previous_(qInstallMessageHandler(&HeldMessages::hold)) {}
    // Qt is up: the messages held go out as they would have.
    ~HeldMessages() {
        qInstallMessageHandler(previous_);
        for (const Held& m : held()) qt_message_output(m.type, {}, m.text);
        held().clear();
    }
    HeldMessages(const HeldMessages&) = delete;
    HeldMessages& operator=(const HeldMessages&) = delete;

  private:
    struct Held {
        QtMsgType type;
        QString text;
    };
    static std::vector<Held>& held() {
        static std::vector<Held> messages;
        return messages;
    }
    static void hold(QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtFatalMsg) {
            held().push_back({type, text});
            return;
        }
        // The first message names the cause ("could not connect to display").
        const QString why = held().empty() ? text : held().front().text;
        std::cerr << "orrinth: cannot open the windows: " << why.trimmed().toStdString() << '\n';
        std::_Exit(1);
    }

    QtMessageHandler previous_;
};

}  // namespace

int main(int argc, char* argv[]) {
    // The arguments' own bytes: a file name need not be UTF-8.
    const std::vector<std::string> args(argv + 1, argv + argc);
    const orrinth::Launch launch = orrinth::parseLaunch(args);
    switch (launch.action) {
        case orrinth::Launch::Action::help:
            return answer(orrinth::launchHelp());
        case orrinth::Launch::Action::version:
            return answer(std::string("orrinth ") + orrinth::kVersion + "\n");
        case orrinth::Launch::Action::bad:
            std::cerr << "orrinth: " << launch.message << '\n';
            return 2;
        case orrinth::Launch::Action::run:
            break;
    }

    // Qt sees only its own options: on X11 it would take --name for the window.
    std::vector<char*> qtargv{argv[0]};
    for (const std::string& arg : launch.qt) qtargv.push_back(const_cast<char*>(arg.c_str()));
    qtargv.push_back(nullptr);
    int qtargc = static_cast<int>(qtargv.size()) - 1;
    std::optional<HeldMessages> held(std::in_place);
    QApplication app(qtargc, qtargv.data());
    held.reset();
    QApplication::setApplicationName(QStringLiteral("Orrinth"));
    QApplication::setApplicationVersion(QString::fromUtf8(orrinth::kVersion));
    // Lets Wayland desktops match the windows to the installed entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral("org.orrinth.Orrinth"));
    // Fusion honours the windows' colours; a -style given on the line wins.
    const bool styled = std::any_of(launch.qt.begin(), launch.qt.end(), [](const std::string& a) {
        return a == "-style" || a.starts_with("-style=");
    });
    if (!styled) QApplication::setStyle(QStringLiteral("Fusion"));

    orrinth::StarNameWindow form(orrinth::Dice::clock(), orrinth::localeFormat());
    form.show();
    // "Open with" hands over the file as the first argument.
    if (launch.file) form.openFile(*launch.file);
    if (launch.seeded) form.openSeeded(*launch.seeded);
    if (std::getenv("ORRINTH_REPORT_OPENED") != nullptr) reportOpened();
    return QApplication::exec();
}
