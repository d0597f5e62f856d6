/*
 * Checks that the desktop windows and the orrinth-gen generator agree on seeded systems. A system
 * shown after accepting a name and pressing Continue must match, byte for byte, the text the
 * generator's text writer produces for the same seed, name, ticks and Continue count. The seed
 * line on a results window is checked for its text, tooltip and copy actions, and a copied command
 * is split by a real POSIX shell and run through rungen to prove it remakes the readout. A saved
 * system is reopened to confirm the seed and Continue count survive, and parseLaunch is driven
 * through a table of argument lists, each mapped to an action and a short description or message.
 */
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/formats.h"
#include "cli/gen.h"
#include "flow/systemmaker.h"
#include "ui/commandline.h"
#include "ui/opensystem.h"
#include "ui/safewrite.h"
#include "ui/seedline.h"
#include "ui/uidriver.h"

using namespace orrinth;
using namespace orrinth::test;

namespace {

// Five below 2^53, so it lies inside the range the entropy draws are checked against at the end of
// the first test; in decimal it is 9007199254740987.
constexpr std::uint64_t kSeed = (std::uint64_t{1} << 53) - 5;

// What orrinth-gen writes for these options, as text.
std::string generated(std::optional<std::string> name, RegionFlags flags, std::uint64_t again) {
    // Default generator options, from which the text writer is built.
    const GenOptions text;
    // again is the Continue count: 0 for the first press after a name is accepted, 1 for the next,
    // and so on, as the first test passes it.
    SystemMaker maker({kSeed, again, std::move(name), flags, {}});
    std::string out;
    // The system made from kSeed is written as item 0 into out, giving the text a results window's
    // combined boxes should equal.
    formatinfo(OutputFormat::text).writer(text)->system(maker.make(kSeed), 0, out);
    return out;
}

// The window's texts joined in the same combined form a text export writes, so it compares
// directly with generated.
std::string shown(const ResultsWindow* results) {
    return combinedtext(results->currentTexts());
}

// Sets all three boxes, unticking as well as ticking, so no tick from an earlier press carries
// over; the pairs follow the flags' order of core, dark and near nova.
void tickOnly(Driver& driver, RegionFlags flags) {
    const std::array<std::pair<const char*, bool>, 3> boxes{{{"CheckBox1", flags.coreregion},
                                                             {"CheckBox2", flags.darkregion},
                                                             {"CheckBox3", flags.nearnova}}};
    for (const auto& [box, ticked] : boxes)
        control<QCheckBox>(driver.systemtype, box)->setChecked(ticked);
}

}  // namespace

class SeedTest : public QObject {
    Q_OBJECT
  private slots:
    void everySystemShownIsOneOrrinthGenMakes_data();
    void everySystemShownIsOneOrrinthGenMakes();
    void theSeedTravelsWithTheSavedSystem();
    void orrinthSeedOpensTheSameSystem();
    void theMenuCopiesTheSeedAndACommandThatRemakesTheWindowsBytes_data();
    void theMenuCopiesTheSeedAndACommandThatRemakesTheWindowsBytes();
    void theCommandLine();
};

// One row types a name holding a non-ASCII letter; the other uses the name Engage puts in the edit
// box.
void SeedTest::everySystemShownIsOneOrrinthGenMakes_data() {
    QTest::addColumn<bool>("engaged");
    QTest::newRow("typed name") << false;
    QTest::newRow("engaged name") << true;
}

// A name accepted, then three presses of Continue with the ticks changed in
// between: each results window holds what orrinth-gen --seed S --name NAME
// --continue N with that press's ticks writes, byte for byte.
void SeedTest::everySystemShownIsOneOrrinthGenMakes() {
    QFETCH(bool, engaged);
    Driver driver(kSeed);
    auto* edit = control<QLineEdit>(&driver.main, "Edit1");
    // Engage fills the edit box, and the name is then read back from it rather than chosen by the
    // test.
    if (engaged) click(&driver.main, "Engage");
    const QString name = engaged ? edit->text() : QStringLiteral("Kalora \u00E9");
    if (engaged) {
        click(&driver.main, "Accept1");
    } else {
        driver.accept(name);
    }
    // Core only, then near nova, then dark and near nova: across the three presses every flag is
    // both on and off at least once.
    const RegionFlags presses[] = {{true, false, false}, {false, false, true}, {false, true, true}};
    // n is both the press's index and the Continue count the generator is given, so the first
    // press is Continue 0.
    for (std::uint64_t n = 0; n < std::size(presses); ++n) {
        tickOnly(driver, presses[n]);
        // A QPointer, since Cancel and releaseClosed below may delete the window.
        QPointer<ResultsWindow> results = driver.proceed();
        QCOMPARE(shown(results), generated(utf8(name), presses[n], n));
        const auto* seed = control<QLabel>(results, "Seed");
        // The label opens with the seed in decimal, for kSeed "Seed 9007199254740987".
        QVERIFY2(seed->text().startsWith(QStringLiteral("Seed %1").arg(kSeed)),
                 qPrintable(seed->text()));
        // The command the tooltip must contain, built by remakecommand from this press's name,
        // Continue count and ticks.
        const std::string command = remakecommand(
            "orrinth-gen", {.seed = kSeed, .name = utf8(name), .again = n, .flags = presses[n]});
        QVERIFY2(seed->toolTip().contains(QString::fromUtf8(command)), qPrintable(seed->toolTip()));
        // Cancel closes this window so the next proceed opens a fresh one with the ticks tickOnly
        // just set.
        click(results, "Cancel");
        releaseClosed();
    }
    // Seeds drawn from entropy must stay below 2^53; eight draws are sampled.
    const SeedDrawer draws = entropySeeds();
    for (int i = 0; i < 8; ++i) QVERIFY(draws() < (std::uint64_t{1} << 53));
}

// Saved as a system and opened again: still the seed and the Continue.
void SeedTest::theSeedTravelsWithTheSavedSystem() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kalora.json"));
    Driver driver(kSeed);
    driver.accept(QStringLiteral("Kalora"));
    // A first Continue, cancelled, so the next proceed is Continue 1.
    click(driver.proceed(), "Cancel");
    releaseClosed();
    // Ticking the dark box shows as Dark on the seed line.
    driver.tick("CheckBox2");
    ResultsWindow* results = driver.proceed();
    // The save dialog is replaced by a chooser that returns the temporary path with the JSON
    // filter.
    results->setSaveChooser([&](QWidget*, const QString&, const QStringList&) {
        return std::optional<SaveChoice>({path, jsonFilter()});
    });
    click(results, "Save");
    const QString line = control<QLabel>(results, "Seed")->text();
    // Middle dots separate the seed, the Continue count and the ticked region.
    QCOMPARE(line, QStringLiteral("Seed %1 \u00B7 Continue 1 \u00B7 Dark").arg(kSeed));

    // Read back with no window involved; a seeded system must carry an origin holding its seed and
    // Continue count.
    OpenOutcome opened = openSystemFile(rawPath(path));
    QVERIFY(opened.system && opened.system->generation.origin);
    QCOMPARE(opened.system->generation.origin->seed, kSeed);
    QCOMPARE(opened.system->generation.origin->again, 1U);
    // A window built straight from the opened system must show the same seed line as the one that
    // saved it.
    ResultsWindow reopened(std::move(*opened.system));
    QCOMPARE(control<QLabel>(&reopened, "Seed")->text(), line);
}

// orrinth --seed S [--name NAME] [ticks] [--continue N]: the windows open on
// what orrinth-gen makes from the same options; without --name the name is
// rolled on the seed's dice, as orrinth-gen rolls it.
void SeedTest::orrinthSeedOpensTheSameSystem() {
    // Once with the name rolled from the seed, once with a given name.
    for (const std::optional<std::string>& name :
         {std::optional<std::string>(), std::optional<std::string>("Vega")}) {
        // The driver starts on seed 1, not kSeed, so matching text below can only come from
        // openSeeded.
        Driver driver(1);
        const RegionFlags flags{true, false, true};
        // Continue 3 with core and near nova ticked.
        driver.main.openSeeded(SeedStart{kSeed, name, flags, 3});
        QVERIFY(driver.results && driver.results->isVisible());
        QCOMPARE(shown(driver.results), generated(name, flags, 3));
        // The name used, rolled or given, is the one put in the main window's edit box.
        QCOMPARE(driver.results->generation().starname,
                 utf8(control<QLineEdit>(&driver.main, "Edit1")->text()));
        // --name is in the tooltip only when a name was given; a rolled name is left for the seed
        // to roll again.
        QCOMPARE(
            control<QLabel>(driver.results, "Seed")->toolTip().contains(QStringLiteral("--name")),
            name.has_value());
        // The ticks also show on the system type window, where near nova is CheckBox3.
        QVERIFY(control<QCheckBox>(driver.systemtype, "CheckBox3")->isChecked());
    }
}

// The arguments a POSIX shell makes of `command` after its first word.
std::vector<std::string> shellArguments(const QString& command) {
    QProcess sh;
    // printf writes a NUL after each argument, so words holding spaces or quotes keep their
    // bounds.
    const QString printer = QStringLiteral("printf '%s\\0'");
    // The command from its first space on is appended to printf, dropping the program name while
    // sh expands the arguments as a shell user's would.
    sh.start(QStringLiteral("/bin/sh"),
             {QStringLiteral("-c"), printer + command.mid(command.indexOf(QLatin1Char(' ')))});
    // -1 waits with no timeout.
    sh.waitForFinished(-1);
    std::vector<std::string> words;
    for (const QByteArray& word : sh.readAllStandardOutput().split('\0'))
        words.emplace_back(word.toStdString());
    // The output ends in a NUL, so the split leaves one empty piece after it; an empty argument
    // still stays as its own word before that.
    words.pop_back();  // after the last terminator
    return words;
}

// Rows cover a rolled name, a name that looks like an option, one with a quote, a non-ASCII letter
// and a dollar sign, and a decimal point instead of a comma.
void SeedTest::theMenuCopiesTheSeedAndACommandThatRemakesTheWindowsBytes_data() {
    QTest::addColumn<std::uint64_t>("seed");
    QTest::addColumn<QString>("name");  // null: rolled on the seed's dice
    QTest::addColumn<QString>("separator");
    QTest::newRow("comma, rolled name") << std::uint64_t{48} << QString() << QStringLiteral(",");
    QTest::newRow("comma, --x") << kSeed << QStringLiteral("--x") << QStringLiteral(",");
    QTest::newRow("comma, quoted")
        << std::uint64_t{651} << QStringLiteral("it's \u00E9 $x") << QStringLiteral(",");
    QTest::newRow("point") << std::uint64_t{651} << QStringLiteral("Kalora") << QStringLiteral(".");
}

// "Copy command" run through a shell into orrinth-gen writes what the window
// shows, its decimal separator included.
void SeedTest::theMenuCopiesTheSeedAndACommandThatRemakesTheWindowsBytes() {
    QFETCH(std::uint64_t, seed);
    QFETCH(QString, name);
    QFETCH(QString, separator);
    // The driver uses the row's decimal separator, which the readout and the copied command must
    // both follow.
    Driver driver(1, NumFormat{utf8(separator)});
    const std::optional<std::string> named =
        name.isNull() ? std::nullopt : std::optional(utf8(name));
    // Continue 1 with dark ticked.
    driver.main.openSeeded(SeedStart{seed, named, {false, true, false}, 1});
    QVERIFY(driver.results);
    auto* line = control<QLabel>(driver.results, "Seed");
    // The seed line is selectable by mouse and offers its actions as a context menu.
    QVERIFY(line->textInteractionFlags() & Qt::TextSelectableByMouse);
    QCOMPARE(line->contextMenuPolicy(), Qt::ActionsContextMenu);
    QClipboard* clipboard = QGuiApplication::clipboard();
    // copySeed puts only the decimal seed on the clipboard.
    line->findChild<QAction*>(QStringLiteral("copySeed"))->trigger();
    QCOMPARE(clipboard->text(), QString::number(seed));
    line->findChild<QAction*>(QStringLiteral("copyCommand"))->trigger();
    const QString command = clipboard->text();
    QVERIFY2(command.startsWith(QStringLiteral("orrinth-gen --seed %1 ").arg(seed)),
             qPrintable(command));
    // --decimal-comma ends the command, and only for a comma separator.
    QCOMPARE(command.endsWith(QStringLiteral(" --decimal-comma")),
             separator == QStringLiteral(","));
    QVERIFY(line->toolTip().contains(command));
    // The tooltip also holds an orrinth command on its own line.
    QVERIFY(line->toolTip().contains(QStringLiteral("\norrinth --seed %1 ").arg(seed)));

    std::ostringstream out, err;
    // The shell-split words must make rungen succeed and write exactly what the window shows.
    QCOMPARE(rungen(shellArguments(command), out, err), 0);
    QCOMPARE(out.str(), shown(driver.results));
}

void SeedTest::theCommandLine() {
    struct Case {
        std::vector<std::string> args;
        Launch::Action action;
        std::string expected;  // the file, the seeded system in short, or the message
    };
    // Reduces a Launch to one string: the message when bad; otherwise the file or the seeded
    // options, then " qt ARG" for each argument left for Qt.
    const auto describe = [](const Launch& l) {
        if (l.action == Launch::Action::bad) return l.message;
        std::string qt;
        for (const std::string& arg : l.qt) qt += " qt " + arg;
        if (l.file) return "file " + *l.file + qt;
        // Neither file nor seed: just the Qt arguments, empty when there were none.
        if (!l.seeded) return qt;
        const SeedStart& s = *l.seeded;
        // Flags print as three digits in core, dark, near nova order, so 101 means core and near
        // nova.
        return "seed " + std::to_string(s.seed) + " name " + s.name.value_or("(rolled)") +
               " flags " + std::to_string(s.flags.coreregion) + std::to_string(s.flags.darkregion) +
               std::to_string(s.flags.nearnova) + " continue " + std::to_string(s.again) + qt;
    };
    using A = Launch::Action;
    // arguments                                          action  expected
    const Case cases[] = {
        {{}, A::run, ""},
        {{"caf\xE9.json"}, A::run, "file caf\xE9.json"},
        {{"--", "--seed"}, A::run, "file --seed"},
        {{"--seed", "7"}, A::run, "seed 7 name (rolled) flags 000 continue 0"},
        {{"--nova", "--seed=18446744073709551615", "--name", "Kalora", "--core", "--continue", "2"},
         A::run,
         "seed 18446744073709551615 name Kalora flags 101 continue 2"},
        {{"--seed", "651", "--name", "Kalora"},
         A::run,
         "seed 651 name Kalora flags 000 continue 0"},
        {{"--name=Kalora", "--seed", "651"}, A::run, "seed 651 name Kalora flags 000 continue 0"},
        {{"--name", "-x", "--seed", "651"}, A::run, "seed 651 name -x flags 000 continue 0"},
        {{"-platform", "xcb", "--seed", "651", "--name", "Kalora", "-style=Fusion", "-reverse"},
         A::run,
         "seed 651 name Kalora flags 000 continue 0 qt -platform qt xcb qt -style=Fusion qt "
         "-reverse"},
        {{"-display", ":1", "caf\xE9.json"}, A::run, "file caf\xE9.json qt -display qt :1"},
        {{"--seed", "1", "--name", "Ka\xFFra"},
         A::run,
         "seed 1 name Ka\xEF\xBF\xBDra flags 000 continue 0"},
        {{"-h"}, A::help, ""},
        {{"--version", "--bogus"}, A::version, ""},
        {{"--name", "Kalora"}, A::bad, "--name needs --seed N"},
        {{"--name=Kalora", "-platform", "xcb"}, A::bad, "--name needs --seed N"},
        {{"--seed", "651", "--name", "Tab\there"},
         A::bad,
         "--name holds a control character; remove it from the name"},
        {{"--seed", "651", "-name", "Kalora"}, A::bad, "unknown option -name (see --help)"},
        {{"--seed", "651", "-platform"}, A::bad, "-platform needs a value"},
        {{"--continue", "1"}, A::bad, "--continue needs --seed N"},
        {{"--seed", "-1"}, A::bad, "--seed must be a whole number from 0 to 18446744073709551615"},
        {{"--seed", "1", "--continue", "x"},
         A::bad,
         "--continue must be a whole number from 0 to 18446744073709551615"},
        {{"--seed", "1", "--name", "Ka\x1Bra"},
         A::bad,
         "--name holds a control character; remove it from the name"},
        {{"--seed", "1", "x.json"}, A::bad, "open a file or give --seed, not both"},
        {{"a.json", "b.json"}, A::bad, "only one file can be opened at a time"},
        {{"--seed"}, A::bad, "--seed needs a value"},
        {{"--seed", "1", "--seed", "2"}, A::bad, "--seed is given more than once"},
        {{"--core=yes", "--seed", "1"}, A::bad, "--core takes no value"},
        {{"--bogus"}, A::bad, "unknown option --bogus (see --help)"},
    };
    // Each case is parsed alone and checked for its action and its description; for example
    // -platform xcb keeps both words for Qt, while -name with one dash is refused as unknown.
    for (const Case& c : cases) {
        const Launch launch = parseLaunch(c.args);
        QCOMPARE(launch.action, c.action);
        QCOMPARE(describe(launch), c.expected);
    }
    // The help text must mention the --continue option.
    QVERIFY(launchHelp().find("--continue N") != std::string::npos);
}

QTEST_MAIN(SeedTest)
#include "seed_test.moc"
