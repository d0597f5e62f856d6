#pragma once

#include <cstdint>

#include <QCoreApplication>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "flow/generation.h"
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
inline void releaseClosed() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline std::string utf8(const QString& text) {
    return text.toUtf8().toStdString();
}

// The remembered folders go to a folder of the test run's own, never the
// person's settings; a test may point them elsewhere after this.
inline void isolateSettings() {
    static QTemporaryDir dir;
    [[maybe_unused]] static const bool once = [] {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
        return true;
    }();
}

// The real windows, driven as a user would drive them; every accepted name
// rolls on `seed`.
struct Driver {
    explicit Driver(std::uint64_t seed, NumFormat fmt = {})
        : main(Dice::seeded(seed), std::move(fmt)) {
        isolateSettings();
        main.setSeedDrawer([seed] { return seed; });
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

    StarNameWindow main;
    QPointer<SystemTypeWindow> systemtype;
    QPointer<ResultsWindow> results;
};

// The same road taken by the core alone, to hold the windows against: the
// stars of an accepted name, then each press of "Continue" with its boxes.
struct Reference {
    explicit Reference(std::uint64_t seed) : seed(seed) {}

    SystemSummary accept(const std::string& name) {
        starname = name;
        again = 0;
        return generatestars({seed, 0, starname, {}, {}}).summary;
    }
    ResultsTexts proceed(RegionFlags flags) {
        generation = generate({seed, again++, starname, flags, {}});
        return generation.texts;
    }

    std::uint64_t seed;
    std::string starname;
    std::uint64_t again = 0;
    Generation generation;  // the last press's
};

}  // namespace orrinth::test
