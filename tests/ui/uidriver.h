#pragma once

#include <cstdint>

#include <QCoreApplication>
#include <QPointer>
#include <QTest>

#include "flow/session.h"
#include "ui/resultswindow.h"
#include "ui/starnamewindow.h"
#include "ui/systemtypewindow.h"

namespace orrinth::test {

template <typename W = QWidget>
W* control(const QWidget* window, const char* name) {
    W* found = window->findChild<W*>(QLatin1String(name));
    if (!found) qFatal("no control %s", name);
    return found;
}

inline void click(const QWidget* window, const char* name) {
    QTest::mouseClick(control(window, name), Qt::LeftButton);
}

// Windows released on close go at the next turn of the event loop.
inline void releaseclosed() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline std::string utf8(const QString& text) {
    return text.toUtf8().toStdString();
}

// The real windows over a seeded session, driven as a user would drive them.
struct Driver {
    explicit Driver(std::uint64_t seed, NumFormat fmt = {})
        : session(Dice::seeded(seed), std::move(fmt)), main(session) {
        QObject::connect(&main, &StarNameWindow::systemTypeOpened, [this](SystemTypeWindow* w) {
            systemtype = w;
            QObject::connect(w, &SystemTypeWindow::resultsOpened,
                             [this](ResultsWindow* r) { results = r; });
        });
        main.show();
    }

    SystemTypeWindow* accept(const QString& name) {
        auto* edit = control<QWidget>(&main, "Edit1");
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        for (const QChar ch : name)  // keyClicks knows only ASCII
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), {});
        click(&main, "Accept1");
        return systemtype;
    }

    ResultsWindow* proceed() {
        click(systemtype, "Continue");
        return results;
    }

    void tick(const char* box) {
        QTest::mouseClick(control(systemtype, box), Qt::LeftButton, {}, QPoint(6, 8));
    }

    Session session;
    StarNameWindow main;
    QPointer<SystemTypeWindow> systemtype;
    QPointer<ResultsWindow> results;
};

// The same road taken by the core alone, to hold the windows' texts against.
struct Reference {
    explicit Reference(std::uint64_t seed) : session(Dice::seeded(seed)) {}

    SystemSummary accept(const std::string& name) {
        acceptname(session, name);
        return newgeneration(session);
    }
    ResultsTexts proceed(RegionFlags flags) {
        session.flags = flags;
        generateplanets(session);
        return resultstexts(session);
    }

    Session session;
};

}  // namespace orrinth::test
