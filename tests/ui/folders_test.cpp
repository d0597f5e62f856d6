/*
 * Tests where each file dialog starts: the readout's Save, the picture's Save and Open. run drives
 * one program run and replaces each chooser with a lambda that records the folder it is offered
 * and answers with a given file or cancels. init gives every test empty settings in a temporary
 * folder and a temporary HOME. That way the first-run default, and the folders kept in settings
 * for the next run, can both be observed.
 */
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "systemfile/systemsave.h"
#include "ui/diagramwindow.h"
#include "ui/safewrite.h"
#include "ui/uidriver.h"

using namespace orrinth;
using namespace orrinth::test;

namespace {

// Where each dialog of a run starts: the readout's save, the picture's save,
// and Open.
struct Starts {
    // Each field stays empty if its dialog was never shown.
    QString readout;
    QString picture;
    QString system;
};

// The save choosers are offered a full proposed file name, so only its absolute folder is
// compared; Open is offered a folder directly.
QString folderOf(const QString& proposed) {
    return QFileInfo(proposed).absolutePath();
}

// One run of the program: each dialog is shown once and answered with the
// file given (empty: cancelled).
Starts run(const QString& readout, const QString& picture, const QString& system) {
    Starts seen;
    Driver driver(3);
    driver.main.setOpenChooser([&](QWidget*, const QString& folder) {
        seen.system = folder;
        return system;
    });
    click(&driver.main, "Open");
    // Results windows opened from Open are closed and released first, so the run goes on from a
    // fresh name with only its own results window.
    for (ResultsWindow* opened : driver.main.findChildren<ResultsWindow*>()) opened->close();
    releaseClosed();

    driver.accept(QStringLiteral("Tarazed"));
    ResultsWindow* results = driver.proceed();
    results->setSaveChooser([&](QWidget*, const QString& proposed, const QStringList&) {
        seen.readout = folderOf(proposed);
        // An empty answer cancels with nullopt; otherwise the readout is saved as text under the
        // given path.
        return readout.isEmpty() ? std::nullopt
                                 : std::optional<SaveChoice>({readout, textFilter()});
    });
    click(results, "Save");
    click(results, "Diagram");
    auto* diagram = results->findChild<DiagramWindow*>();
    diagram->setSaveChooser([&](QWidget*, const QString& proposed, const QStringList&) {
        seen.picture = folderOf(proposed);
        // The picture is always saved as SVG when answered, so its folder can be remembered.
        return picture.isEmpty() ? std::nullopt : std::optional<SaveChoice>({picture, svgFilter()});
    });
    click(diagram, "SavePicture");
    return seen;
}

}  // namespace

class FoldersTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void firstTheDocumentsFolder();
    void eachKindKeepsItsLastFolderAcrossRuns();

  private:
    // Kept optional so init can emplace a fresh folder for each test, destroying the previous one
    // first.
    std::optional<QTemporaryDir> settings_;
    std::optional<QTemporaryDir> home_;
};

// Each test starts with no settings and a home of its own.
void FoldersTest::init() {
    isolateSettings();
    settings_.emplace();
    home_.emplace();
    // Native user-scope settings are redirected into the temporary folder, so nothing outside the
    // test is read or written.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_->path());
    // HOME is pointed at an empty folder, so whether Documents exists is up to the test.
    qputenv("HOME", QFile::encodeName(home_->path()));
}

// Never the program's own folder: Documents, or home where there is none.
void FoldersTest::firstTheDocumentsFolder() {
    // Without a Documents folder the start is home itself; once Documents is made, all three
    // dialogs start there.
    const Starts bare = run({}, {}, {});
    QCOMPARE(bare.readout, home_->path());
    QVERIFY(QDir(home_->path()).mkdir(QStringLiteral("Documents")));
    const QString documents = home_->filePath(QStringLiteral("Documents"));
    const Starts first = run({}, {}, {});
    QCOMPARE(first.readout, documents);
    QCOMPARE(first.picture, documents);
    QCOMPARE(first.system, documents);
}

void FoldersTest::eachKindKeepsItsLastFolderAcrossRuns() {
    QTemporaryDir dir;
    for (const char* sub : {"texts", "pictures", "systems"})
        QDir(dir.path()).mkdir(QLatin1String(sub));
    // A real saved system is written so the Open answer is a file the program can load.
    const QString system = dir.filePath(QStringLiteral("systems/vega.json"));
    {
        Reference reference(9);
        reference.accept("Vega");
        const ResultsTexts texts = reference.proceed({});
        QFile file(system);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(savedsystemfile(reference.generation, texts)));
    }
    // Each kind is answered with a file in its own subfolder.
    run(dir.filePath(QStringLiteral("texts/notes")), dir.filePath(QStringLiteral("pictures/orbit")),
        system);
    // Kept on disk, where the next start of the program reads it.
    QFile kept(settings_->filePath(QStringLiteral("Orrinth/Orrinth.conf")));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QVERIFY(kept.readAll().contains(QFile::encodeName(dir.filePath(QStringLiteral("pictures")))));

    // The next run cancels everything and must still start each kind in its own last folder.
    const Starts next = run({}, {}, {});
    QCOMPARE(next.readout, dir.filePath(QStringLiteral("texts")));
    QCOMPARE(next.picture, dir.filePath(QStringLiteral("pictures")));
    QCOMPARE(next.system, dir.filePath(QStringLiteral("systems")));
}

QTEST_MAIN(FoldersTest)
#include "folders_test.moc"
