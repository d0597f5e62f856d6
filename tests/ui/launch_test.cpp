// The real desktop program's command line: answered before Qt starts, so with
// no display at all, and under X11, where Qt's xcb would take --name for itself.
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "flow/generation.h"
#include "mapfile/keptmap.h"
#include "region/mapnames.h"
#include "version.h"

namespace {

// How the child's standard output is attached: a pipe the test reads, a file at the path given to
// run, or closed before the program starts.
enum class Output { pipe, full, closed };

// What one run of the program left behind: its exit code, and its standard output and standard
// error, each decoded as UTF-8.
struct Ran {
    int status = -1;  // -1: ended by a signal
    QString out;
    QString err;
};

// Starts the built program with args and env, waits for it to end, and collects its result; `full`
// is only used when output is Output::full.
Ran run(const QStringList& args, const QProcessEnvironment& env, Output output,
        const QString& full = {}) {
    QProcess child;
    child.setProcessEnvironment(env);
    if (output == Output::full) child.setStandardOutputFile(full);
    if (output == Output::closed) {
        // With "-c", sh takes the next argument as $0, so the script execs the program with the
        // remaining args as "$@"; ">&-" closes descriptor 1 first, so the program starts with no
        // standard output at all rather than with a pipe.
        child.start(QStringLiteral("/bin/sh"),
                    QStringList{QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$@\" >&-"),
                                QStringLiteral(ORRINTH_PROGRAM)} +
                        args);
    } else {
        child.start(QStringLiteral(ORRINTH_PROGRAM), args);
    }
    // The wait has no time limit, so a child that never exits holds the test until the runner's
    // own timeout.
    child.waitForFinished(-1);
    Ran ran;
    // A crash leaves status at -1, which never equals any expected code.
    if (child.exitStatus() == QProcess::NormalExit) ran.status = child.exitCode();
    // Under Output::full or Output::closed nothing reaches the pipe, so out stays empty and those
    // rows expect an empty first line.
    ran.out = QString::fromUtf8(child.readAllStandardOutput());
    ran.err = QString::fromUtf8(child.readAllStandardError());
    return ran;
}

// Copies the test's environment without the three variables Qt would use to pick a display, so the
// child finds no display platform; the "--seed 7, no display" row depends on this.
QProcessEnvironment noDisplay() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(name));
    return env;
}

}  // namespace

// Lets QTest::addColumn<Output> and QFETCH carry the enum through the data table.
Q_DECLARE_METATYPE(Output)

class LaunchTest : public QObject {
    Q_OBJECT
  private slots:
    void answersWithoutADisplay_data();
    void answersWithoutADisplay();
    void seededLaunchOpensTheNamedSystem_data();
    void seededLaunchOpensTheNamedSystem();
    void aMapFileOpensInTheMapWindow_data();
    void aMapFileOpensInTheMapWindow();
};

// Each row gives the arguments, how standard output is attached, the exit status, the expected
// first line of standard output and the expected standard error; the rows use 0 for success, 1 for
// output or window failures and 2 for bad arguments.
void LaunchTest::answersWithoutADisplay_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<Output>("output");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");  // its first line
    QTest::addColumn<QString>("err");  // all of it; without a "\n" at the end, its start
    // The --version line is "orrinth " followed by the build's kVersion string.
    const QString version = QStringLiteral("orrinth ") + QString::fromUtf8(orrinth::kVersion);
    const QString nospace =
        QStringLiteral("orrinth: cannot write the standard output: No space left on device\n");
    const QString closed =
        QStringLiteral("orrinth: cannot write the standard output: Bad file descriptor\n");
    // Only shortens QTest::newRow so each row fits with its data.
    const auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };
    row("--help") << QStringList{QStringLiteral("--help")} << Output::pipe << 0
                  << QStringLiteral("Usage: orrinth [FILE.json]") << QString();
    row("--version") << QStringList{QStringLiteral("--version")} << Output::pipe << 0 << version
                     << QString();
    row("--version > full") << QStringList{QStringLiteral("--version")} << Output::full << 1
                            << QString() << nospace;
    // The short -h form is checked here under the --help name, so both spellings are covered.
    row("--help > full") << QStringList{QStringLiteral("-h")} << Output::full << 1 << QString()
                         << nospace;
    row("--help >&-") << QStringList{QStringLiteral("--help")} << Output::closed << 1 << QString()
                      << closed;
    row("--seed x") << QStringList{QStringLiteral("--seed"), QStringLiteral("x")} << Output::pipe
                    << 2 << QString()
                    << QStringLiteral(
                           "orrinth: --seed must be a whole number from 0 to "
                           "18446744073709551615\n");
    row("--name alone") << QStringList{QStringLiteral("--name"), QStringLiteral("Foo")}
                        << Output::pipe << 2 << QString()
                        << QStringLiteral("orrinth: --name needs --seed N\n");
    // Without a display the seed is accepted but Qt cannot start; the expected text has no
    // trailing newline, so only its start is compared and Qt's own reason may follow.
    row("--seed 7, no display") << QStringList{QStringLiteral("--seed"), QStringLiteral("7")}
                                << Output::pipe << 1 << QString()
                                << QStringLiteral(
                                       "orrinth: cannot open the windows: ");  // then Qt's reason
    row("a tab in the name") << QStringList{QStringLiteral("--seed"), QStringLiteral("651"),
                                            QStringLiteral("--name"), QStringLiteral("Ka\tlora")}
                             << Output::pipe << 2 << QString()
                             << QStringLiteral(
                                    "orrinth: --name holds a control character; "
                                    "remove it from the name\n");
    // The limit orrinth-gen and the reader keep: what one writes, the other opens.
    row("a name past the limit") << QStringList{QStringLiteral("--seed"), QStringLiteral("5"),
                                                QStringLiteral("--name"),
                                                QString(1025, QLatin1Char('x'))}
                                 << Output::pipe << 2 << QString()
                                 << QStringLiteral(
                                        "orrinth: --name is 1025 characters long; a star name "
                                        "has at most 1024\n");
}

// Runs one row with no display; for Output::full it first makes the full device in a temporary
// folder, which goes away with the folder when the test returns.
void LaunchTest::answersWithoutADisplay() {
    QFETCH(QStringList, args);
    QFETCH(Output, output);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QTemporaryDir dir;
    const QString full = dir.filePath(QStringLiteral("full"));
    // The check is ordered so only Output::full rows try mknod; character device 1,7 is what the
    // skip message calls the full device, and unprivileged runs skip instead of failing.
    if (output == Output::full &&
        ::mknod(QFile::encodeName(full).constData(), S_IFCHR | 0666, ::makedev(1, 7)) != 0)
        QSKIP("mknod of a full device needs privileges");
    const Ran ran = run(args, noDisplay(), output, full);
    QCOMPARE(ran.status, status);
    // section(0, 0) keeps the text before the first newline, so "--help" is checked only by its
    // Usage line, and empty output gives an empty string.
    QCOMPARE(ran.out.section(QLatin1Char('\n'), 0, 0), out);
    // An empty err or one ending in a newline is compared exactly; otherwise it is a prefix, and
    // the count of one newline rejects any second message, e.g. "orrinth: cannot open the windows:
    // " plus Qt's reason and one "\n".
    if (err.isEmpty() || err.endsWith(QLatin1Char('\n'))) {
        QCOMPARE(ran.err, err);
    } else {
        QVERIFY2(ran.err.startsWith(err) && ran.err.count(QLatin1Char('\n')) == 1,
                 qPrintable(ran.err));
    }
}

void LaunchTest::seededLaunchOpensTheNamedSystem_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("name");
    // The name the program should show when no --name is given is whatever generatestars rolls for
    // seed 651.
    orrinth::GenerationRequest seeded;
    seeded.seed = 651;
    const QString rolled = QString::fromUtf8(orrinth::generatestars(seeded).starname);
    QTest::newRow("--name NAME") << QStringList{QStringLiteral("--seed"), QStringLiteral("651"),
                                                QStringLiteral("--name"), QStringLiteral("Kalora")}
                                 << QStringLiteral("Kalora");
    // --name=NAME placed before --seed shows that the order of the options does not matter.
    QTest::newRow("--name=NAME") << QStringList{QStringLiteral("--name=Kalora"),
                                                QStringLiteral("--seed"), QStringLiteral("651")}
                                 << QStringLiteral("Kalora");
    // Qt's own -platform option sits among the program's options, and the seed still opens the
    // system with its rolled name.
    QTest::newRow("rolled, -platform xcb")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("--seed"),
                       QStringLiteral("651")}
        << rolled;
}

// Needs an X server: ctest runs it as ui_launch_test_xvfb, under xvfb-run.
void LaunchTest::seededLaunchOpensTheNamedSystem() {
    QFETCH(QStringList, args);
    QFETCH(QString, name);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Skips unless the environment already selects xcb and names an X display, so the run under
    // xvfb-run is the one that checks.
    if (env.value(QStringLiteral("QT_QPA_PLATFORM")) != QStringLiteral("xcb") ||
        !env.contains(QStringLiteral("DISPLAY")))
        QSKIP("needs QT_QPA_PLATFORM=xcb and an X server (xvfb-run -a)");
    // With this variable set the program writes what it opened to standard output, which is what
    // the comparison below reads.
    env.insert(QStringLiteral("ORRINTH_REPORT_OPENED"), QStringLiteral("1"));
    const Ran ran = run(args, env, Output::pipe);
    QCOMPARE(ran.status, 0);
    // Exact output for the named row: "Kalora System Readout\nSeed 651\n".
    QCOMPARE(ran.out, name + QStringLiteral(" System Readout\nSeed 651\n"));
}

// Serialises a seed-7 map with subsector A named into the kept map format; the later copy swaps
// format 1 for 2, which only works if keptmapbytes writes exactly "\"orrinthmap\": 1,".
void LaunchTest::aMapFileOpensInTheMapWindow_data() {
    orrinth::RegionMap map;
    map.request.seed = 7;
    map.names.subsector('A') = "Kalora Drift";
    const QByteArray kept = QByteArray::fromStdString(orrinth::keptmapbytes(map));
    QByteArray later = kept;
    later.replace("\"orrinthmap\": 1,", "\"orrinthmap\": 2,");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("out");  // without a "\n" at the end, its start
    // The expected window title is the map's title, an em dash, the file's name, then " - Orrinth
    // Map".
    QTest::newRow("a kept map") << kept
                                << QString::fromUtf8(orrinth::maptitle(map)) +
                                       QStringLiteral(" \u2014 reach.orrmap - Orrinth Map\n");
    // For the later format only this start is given; the test adds the path and the rest of the
    // message.
    QTest::newRow("a later format") << later << QStringLiteral("The map in ");
}

// orrinth FILE.orrmap: the map window on that map, its file in the title; a map
// file of a later Orrinth: one message, and no map window.
void LaunchTest::aMapFileOpensInTheMapWindow() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, out);
    QTemporaryDir dir;
    // The file is named reach.orrmap because the expected title above contains that name.
    const QString path = dir.filePath(QStringLiteral("reach.orrmap"));
    QFile file(path);
    // A short write fails here rather than as a confusing mismatch later.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the map window open with no display at all.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("ORRINTH_REPORT_OPENED"), QStringLiteral("1"));
    const Ran ran = run({path}, env, Output::pipe);
    // Even the refused later-format file ends with status 0: the message is told and the program
    // exits normally.
    QCOMPARE(ran.status, 0);
    if (out.endsWith(QLatin1Char('\n'))) {
        QCOMPARE(ran.out, out);
    } else {
        // The refusal must name the file, mention a later Orrinth, and report no map window title.
        QVERIFY2(ran.out.startsWith(out + path + QStringLiteral(" could not be opened.")) &&
                     ran.out.contains(QStringLiteral("later Orrinth")) &&
                     !ran.out.contains(QStringLiteral("Orrinth Map")),
                 qPrintable(ran.out));
    }
}

// The test process needs no GUI of its own; only the child program opens windows.
QTEST_GUILESS_MAIN(LaunchTest)
#include "launch_test.moc"
