#include <csignal>
#include <cstring>

#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include "readout/rtf.h"
#include "ui/uidriver.h"

using namespace orrinth;
using namespace orrinth::test;

namespace {

QByteArray filebytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writefile(const QString& path, const QByteArray& data) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// A results window to save from, answering the save dialog with `path`.
struct Saver {
    Saver() : driver(77) {
        driver.accept(QStringLiteral("Sirius"));
        results = driver.proceed();
    }
    void save(const QString& path, const QString& filter) {
        results->setSaveChooser([=](QWidget*, const QString&, const QStringList&) {
            return std::optional<SaveChoice>({path, filter});
        });
        click(results, "Save");
    }
    std::string combined() const { return combinedtext(results->currenttexts()); }

    Driver driver;
    ResultsWindow* results = nullptr;
};

// Writing more than this many bytes fails with EFBIG, for root too.
struct FileSizeLimit {
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved); }
    rlimit saved{};
};

}  // namespace

class SavingTest : public QObject {
    Q_OBJECT
  private slots:
    void nameAndContentFollowTheChoice_data();
    void nameAndContentFollowTheChoice();
    void cancellingWritesNothing();
    void savingAgainReplacesTheFile();
    void aFailedSaveReportsWhyAndKeepsTheOldFile_data();
    void aFailedSaveReportsWhyAndKeepsTheOldFile();
};

void SavingTest::nameAndContentFollowTheChoice_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("rtf");
    const QString txt = textfilter();
    const QString rtf = rtffilter();
    QTest::newRow("proposed name, text") << "SystemReadout" << txt << "SystemReadout.txt" << false;
    QTest::newRow("proposed name, RTF") << "SystemReadout" << rtf << "SystemReadout.rtf" << true;
    QTest::newRow(".txt kept") << "notes.txt" << txt << "notes.txt" << false;
    QTest::newRow(".txt under RTF filter") << "notes.txt" << rtf << "notes.txt" << false;
    QTest::newRow(".RTF under text filter") << "notes.RTF" << txt << "notes.RTF" << true;
    QTest::newRow("other dot") << "notes.v2" << rtf << "notes.v2.rtf" << true;
}

void SavingTest::nameAndContentFollowTheChoice() {
    QFETCH(QString, typed);
    QFETCH(QString, filter);
    QFETCH(QString, written);
    QFETCH(bool, rtf);
    QTemporaryDir dir;
    Saver saver;
    saver.save(dir.filePath(typed), filter);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{written});
    const std::string combined = saver.combined();
    QCOMPARE(filebytes(dir.filePath(written)),
             QByteArray::fromStdString(rtf ? rtfdocument(combined) : combined));
}

void SavingTest::cancellingWritesNothing() {
    QTemporaryDir dir;
    Saver saver;
    saver.results->setSaveChooser(
        [](QWidget*, const QString&, const QStringList&) { return std::optional<SaveChoice>(); });
    click(saver.results, "Save");
    QVERIFY(QDir(dir.path()).isEmpty());
    QVERIFY(saver.results->findChild<QMessageBox*>() == nullptr);
}

void SavingTest::savingAgainReplacesTheFile() {
    QTemporaryDir dir;
    Saver saver;
    const QString path = dir.filePath(QStringLiteral("SystemReadout.txt"));
    saver.save(path, textfilter());
    control<QTextEdit>(saver.results, "RichEdit1")->setPlainText(QStringLiteral("rewritten"));
    saver.save(path, textfilter());
    QVERIFY(filebytes(path).contains("\r\nrewritten\r\n"));
    QCOMPARE(filebytes(path), QByteArray::fromStdString(saver.combined()));
}

void SavingTest::aFailedSaveReportsWhyAndKeepsTheOldFile_data() {
    QTest::addColumn<int>("failure");
    QTest::newRow("folder is a file") << 0;
    QTest::newRow("disk full") << 1;
    QTest::newRow("name is a folder") << 2;
}

void SavingTest::aFailedSaveReportsWhyAndKeepsTheOldFile() {
    QFETCH(int, failure);
    QTemporaryDir dir;
    const QString old = dir.filePath(QStringLiteral("SystemReadout.txt"));
    writefile(old, "the old readout\r\n");
    Saver saver;

    QString reason;
    if (failure == 0) {
        saver.save(old + QStringLiteral("/SystemReadout"), textfilter());
        reason = QString::fromLocal8Bit(std::strerror(ENOTDIR));
    } else if (failure == 1) {
        const FileSizeLimit limit(8);
        saver.save(old, textfilter());
        reason = QString::fromLocal8Bit(std::strerror(EFBIG));
    } else {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.txt")));
        saver.save(dir.filePath(QStringLiteral("folder.txt")), textfilter());
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("folder.txt"))).isDir());
    }

    auto* box = saver.results->findChild<QMessageBox*>();
    QVERIFY(box && box->isVisible());
    QVERIFY2(box->text().contains(reason), qPrintable(box->text()));
    QVERIFY(saver.results->isVisible());
    QCOMPARE(filebytes(old), QByteArray("the old readout\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(),
             failure == 2 ? 2 : 1);
}

QTEST_MAIN(SavingTest)
#include "saving_test.moc"
