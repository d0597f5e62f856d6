#include "ui/opensystem.h"

#include <filesystem>

#include <QFile>
#include <QFileDialog>

#include "systemfile/systemread.h"
#include "ui/savereadout.h"

namespace orrinth {

namespace {

// "it is not valid JSON" -> "It is not valid JSON."
QString sentence(const std::string& reason) {
    QString text = QString::fromUtf8(reason);
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    if (!text.endsWith(QLatin1Char('.'))) text += QLatin1Char('.');
    return text;
}

}  // namespace

OpenOutcome opensystemfile(const QString& path, const NumFormat& fmt) {
    const SystemRead read =
        readsystemfile(std::filesystem::path(QFile::encodeName(path).toStdString()));
    if (!read.system) return {std::nullopt, sentence(read.error)};
    OpenedSystem opened;
    opened.session = std::make_unique<Session>(Dice::clock(), fmt);
    restore(*read.system, *opened.session);
    opened.texts = read.system->texts;
    opened.generated = read.system->generated;
    opened.seed = read.system->seed;
    return {std::move(opened), {}};
}

OpenChooser filedialogopener() {
    return [](QWidget* parent, const QString& folder) {
        return QFileDialog::getOpenFileName(parent, QStringLiteral("Open"), folder,
                                            jsonfilter() + QStringLiteral(";;All files (*)"));
    };
}

}  // namespace orrinth
