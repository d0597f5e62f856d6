#include "ui/savereadout.h"

#include <array>
#include <filesystem>

#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "readout/rtf.h"
#include "ui/look.h"
#include "ui/safewrite.h"

namespace orrinth {

QString textfilter() {
    return QStringLiteral("Text files (*.txt)");
}
QString rtffilter() {
    return QStringLiteral("Rich Text Format (*.rtf)");
}
QString jsonfilter() {
    return QStringLiteral("Orrinth system (*.json)");
}
QStringList savefilters() {
    return {textfilter(), rtffilter(), jsonfilter()};
}

SaveChooser filedialogchooser() {
    return [](QWidget* parent, const QString& proposed,
              const QStringList& filters) -> std::optional<SaveChoice> {
        QFileDialog dialog(parent);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilters(filters);
        dialog.setDirectory(QFileInfo(proposed).absolutePath());
        dialog.selectFile(QFileInfo(proposed).fileName());
        // An opened system's name proposes its own kind of file.
        for (const QString& filter : filters) {
            const QString suffix = filter.section(QLatin1String("(*"), 1).chopped(1);
            if (!suffix.isEmpty() && proposed.endsWith(suffix, Qt::CaseInsensitive))
                dialog.selectNameFilter(filter);
        }
        // The extension is added after the dialog, so its own question would ask
        // about a different file than the one written: the caller asks instead.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        fittoscreen(dialog);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return SaveChoice{dialog.selectedFiles().constFirst(), dialog.selectedNameFilter()};
    };
}

ReplaceAsker replacequestion() {
    return [](QWidget* parent, const QString& shown) {
        QMessageBox box(QMessageBox::Warning, parent->windowTitle(),
                        QStringLiteral("%1 already exists.\n\nReplace it?").arg(shown),
                        QMessageBox::Yes | QMessageBox::No, parent);
        box.setTextFormat(Qt::PlainText);  // a path is never markup
        box.button(QMessageBox::Yes)->setText(QStringLiteral("Replace"));
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    };
}

std::string keptname(const QString& chosen, const std::string& proposed) {
    const std::size_t cut = proposed.rfind('/') + 1;  // 0 without a folder
    const std::array parts{proposed.substr(0, cut), proposed.substr(cut)};
    std::string kept;
    QString rest = chosen;
    for (const std::string& part : parts) {
        const QString shown = QFile::decodeName(QByteArray::fromStdString(part));
        if (!rest.startsWith(shown)) break;
        kept += part;
        rest = rest.mid(shown.size());
    }
    return kept + rawpath(rest);
}

namespace {

bool isfolder(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

}  // namespace

std::optional<ChosenFile> confirmedfile(
    QWidget* parent, std::string proposed, const QStringList& filters, const SaveChooser& chooser,
    const ReplaceAsker& asker, const std::function<QString(const SaveChoice&)>& finalname) {
    for (;;) {
        QString shown = QFile::decodeName(QByteArray::fromStdString(proposed));
        if (isfolder(proposed) && !shown.endsWith(QLatin1Char('/'))) shown += QLatin1Char('/');
        std::optional<SaveChoice> choice = chooser(parent, shown, filters);
        if (!choice) return std::nullopt;
        std::string path = keptname(finalname(*choice), proposed);
        if (!fileexists(path) || asker(parent, shownpath(path)))
            return ChosenFile{std::move(*choice), std::move(path)};
        proposed = std::move(path);
    }
}

std::optional<SaveChoice> confirmedchoice(
    QWidget* parent, const QString& proposed, const QStringList& filters,
    const SaveChooser& chooser, const ReplaceAsker& asker,
    const std::function<QString(const SaveChoice&)>& finalname) {
    std::optional<ChosenFile> chosen =
        confirmedfile(parent, rawpath(proposed), filters, chooser, asker, finalname);
    if (!chosen) return std::nullopt;
    return std::move(chosen->choice);
}

namespace {

struct Extension {
    const char* suffix;
    SaveFormat format;
    QString (*filter)();
};
// clang-format off
// suffix          format            filter
constexpr std::array kExtensions{
    Extension{".txt",  SaveFormat::Text, textfilter},
    Extension{".rtf",  SaveFormat::Rtf,  rtffilter},
    Extension{".json", SaveFormat::Json, jsonfilter},
};
// clang-format on

}  // namespace

SaveTarget savetarget(const SaveChoice& choice) {
    for (const Extension& e : kExtensions)
        if (choice.path.endsWith(QLatin1String(e.suffix), Qt::CaseInsensitive))
            return {choice.path, e.format};
    for (const Extension& e : kExtensions)
        if (choice.filter == e.filter()) return {choice.path + QLatin1String(e.suffix), e.format};
    return {choice.path + QStringLiteral(".txt"), SaveFormat::Text};
}

QByteArray savecontent(const std::string& combined, SaveFormat format) {
    const std::string bytes = format == SaveFormat::Rtf ? rtfdocument(combined) : combined;
    return QByteArray::fromStdString(bytes);
}

}  // namespace orrinth
