#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <nlohmann/json.hpp>

#include "cli/formats.h"
#include "cli/systemmaker.h"
#include "ui/commandline.h"
#include "ui/opensystem.h"
#include "ui/safewrite.h"
#include "ui/uidriver.h"

using namespace orrinth;
using namespace orrinth::test;

namespace {

constexpr std::uint64_t kSeed = (std::uint64_t{1} << 53) - 5;

// What orrinth-gen writes for these options, as text.
std::string generated(std::optional<std::string> name, RegionFlags flags, std::uint64_t again) {
    const GenOptions text;
    SystemMaker maker({kSeed, again, std::move(name), flags, {}},
                      formatinfo(OutputFormat::text).writer(text));
    std::string out;
    maker.write(kSeed, 0, out);
    return out;
}

std::string shown(const ResultsWindow* results) {
    return combinedtext(results->currenttexts());
}

void tickonly(Driver& driver, RegionFlags flags) {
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
    void theCommandLine();
};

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
    if (engaged) click(&driver.main, "Engage");
    const QString name = engaged ? edit->text() : QStringLiteral("Kalora \u00E9");
    if (engaged) {
        click(&driver.main, "Accept1");
    } else {
        driver.accept(name);
    }
    const RegionFlags presses[] = {{true, false, false}, {false, false, true}, {false, true, true}};
    for (std::uint64_t n = 0; n < std::size(presses); ++n) {
        tickonly(driver, presses[n]);
        QPointer<ResultsWindow> results = driver.proceed();
        QCOMPARE(shown(results), generated(utf8(name), presses[n], n));
        const auto* seed = control<QLabel>(results, "Seed");
        QVERIFY2(seed->text().startsWith(QStringLiteral("Seed %1").arg(kSeed)),
                 qPrintable(seed->text()));
        QVERIFY2(
            seed->toolTip().contains(QStringLiteral("orrinth-gen --seed %1 --name '").arg(kSeed)),
            qPrintable(seed->toolTip()));
        click(results, "Cancel");
        releaseclosed();
    }
    const SeedDrawer draws = entropyseeds();
    for (int i = 0; i < 8; ++i) QVERIFY(draws() < (std::uint64_t{1} << 53));
}

// Saved as a system and opened again: still the seed and the Continue.
void SeedTest::theSeedTravelsWithTheSavedSystem() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kalora.json"));
    Driver driver(kSeed);
    driver.accept(QStringLiteral("Kalora"));
    click(driver.proceed(), "Cancel");
    releaseclosed();
    driver.tick("CheckBox2");
    ResultsWindow* results = driver.proceed();
    results->setSaveChooser([&](QWidget*, const QString&, const QStringList&) {
        return std::optional<SaveChoice>({path, jsonfilter()});
    });
    click(results, "Save");
    const QString line = control<QLabel>(results, "Seed")->text();
    QCOMPARE(line, QStringLiteral("Seed %1 \u00B7 Continue 1 \u00B7 Dark").arg(kSeed));

    OpenOutcome opened = opensystemfile(rawpath(path));
    QVERIFY(opened.system && opened.system->generation.origin);
    QCOMPARE(opened.system->generation.origin->seed, kSeed);
    QCOMPARE(opened.system->generation.origin->again, 1U);
    ResultsWindow reopened(std::move(*opened.system));
    QCOMPARE(control<QLabel>(&reopened, "Seed")->text(), line);
}

// orrinth --seed S [--name NAME] [ticks] [--continue N]: the windows open on
// what orrinth-gen makes from the same options; without --name the name is
// rolled on the seed's dice, as orrinth-gen rolls it.
void SeedTest::orrinthSeedOpensTheSameSystem() {
    for (const std::optional<std::string>& name :
         {std::optional<std::string>(), std::optional<std::string>("Vega")}) {
        Driver driver(1);
        const RegionFlags flags{true, false, true};
        driver.main.openSeeded(SeedStart{kSeed, name, flags, 3});
        QVERIFY(driver.results && driver.results->isVisible());
        QCOMPARE(shown(driver.results), generated(name, flags, 3));
        QCOMPARE(driver.results->generation().starname,
                 utf8(control<QLineEdit>(&driver.main, "Edit1")->text()));
        QCOMPARE(
            control<QLabel>(driver.results, "Seed")->toolTip().contains(QStringLiteral("--name")),
            name.has_value());
        QVERIFY(control<QCheckBox>(driver.systemtype, "CheckBox3")->isChecked());
    }
}

void SeedTest::theCommandLine() {
    struct Case {
        std::vector<std::string> args;
        Launch::Action action;
        std::string expected;  // the file, the seeded system in short, or the message
    };
    const auto describe = [](const Launch& l) {
        if (l.action == Launch::Action::bad) return l.message;
        if (l.file) return "file " + *l.file;
        if (!l.seeded) return std::string();
        const SeedStart& s = *l.seeded;
        return "seed " + std::to_string(s.seed) + " name " + s.name.value_or("(rolled)") +
               " flags " + std::to_string(s.flags.coreregion) + std::to_string(s.flags.darkregion) +
               std::to_string(s.flags.nearnova) + " continue " + std::to_string(s.again);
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
        {{"--seed", "1", "--name", "Ka\xFFra"},
         A::run,
         "seed 1 name Ka\xEF\xBF\xBDra flags 000 continue 0"},
        {{"-h"}, A::help, ""},
        {{"--version", "--bogus"}, A::version, ""},
        {{"--name", "Kalora"}, A::bad, "--name needs --seed N"},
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
    for (const Case& c : cases) {
        const Launch launch = parselaunch(c.args);
        QCOMPARE(launch.action, c.action);
        QCOMPARE(describe(launch), c.expected);
    }
    QVERIFY(launchhelp().find("--continue N") != std::string::npos);
}

QTEST_MAIN(SeedTest)
#include "seed_test.moc"
