/*
 * Builds the readout dialog's filters, runs the save dialog, and turns the choice into a path and
 * a format. confirmedFile loops: the chooser proposes a name, finalname adds any missing
 * extension, and keptName restores the proposed name's own bytes. It returns an existing file only
 * once the asker agrees to replace it; a refusal proposes that same path again. dialogTarget takes
 * the format from the typed extension, else from the chosen filter, and saveContent turns the
 * combined text into RTF or leaves it as it is.
 */
#include "ui/savereadout.h"

#include <algorithm>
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

namespace {

QString qString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QStringList dialogFilters(SaveDialog dialog) {
    QStringList filters;
    for (const DialogOffer& offer : dialogoffers(dialog)) filters << qString(offer.type->filter);
    return filters;
}

QString dialogFilter(FileFormat format, SaveDialog dialog) {
    return qString(dialogtype(fileformat(format), dialog).filter);
}

QString textFilter() {
    return dialogFilter(FileFormat::text, SaveDialog::readout);
}
QString rtfFilter() {
    return dialogFilter(FileFormat::rtf, SaveDialog::readout);
}
QString jsonFilter() {
    return dialogFilter(FileFormat::json, SaveDialog::readout);
}
QStringList saveFilters() {
    return dialogFilters(SaveDialog::readout);
}

SaveChooser fileDialogChooser() {
    return [](QWidget* parent, const QString& proposed,
              const QStringList& filters) -> std::optional<SaveChoice> {
        QFileDialog dialog(parent);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilters(filters);
        dialog.setDirectory(QFileInfo(proposed).absolutePath());
        dialog.selectFile(QFileInfo(proposed).fileName());
        // An opened system's name proposes its own kind of file.
        for (const QString& filter : filters) {
            // For a filter such as "Text (*.txt)", the part after "(*" is ".txt)", and chopping
            // the last character leaves ".txt".
            const QString suffix = filter.section(QLatin1String("(*"), 1).chopped(1);
            if (!suffix.isEmpty() && proposed.endsWith(suffix, Qt::CaseInsensitive))
                dialog.selectNameFilter(filter);
        }
        // The extension is added after the dialog, so its own question would ask
        // about a different file than the one written: the caller asks instead.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        fitToScreen(dialog);
        // Cancel, or an accept that hands back no file, gives no choice.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return SaveChoice{dialog.selectedFiles().constFirst(), dialog.selectedNameFilter()};
    };
}

ReplaceAsker replaceQuestion() {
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

std::string keptName(const QString& chosen, const std::string& proposed) {
    const std::size_t cut = proposed.rfind('/') + 1;  // 0 without a folder
    const std::array parts{proposed.substr(0, cut), proposed.substr(cut)};
    std::string kept;
    QString rest = chosen;
    // Walks the folder part, then the file-name part. While the chosen name still starts with a
    // part's decoded text, that part's original bytes are kept, so a folder or name that is not
    // UTF-8 survives the dialog. The first mismatch stops the walk, and rawPath encodes whatever
    // remains.
    for (const std::string& part : parts) {
        const QString shown = QFile::decodeName(QByteArray::fromStdString(part));
        if (!rest.startsWith(shown)) break;
        kept += part;
        rest = rest.mid(shown.size());
    }
    return kept + rawPath(rest);
}

namespace {

bool isFolder(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

}  // namespace

std::optional<ChosenFile> confirmedFile(
    QWidget* parent, std::string proposed, const QStringList& filters, const SaveChooser& chooser,
    const ReplaceAsker& asker, const std::function<QString(const SaveChoice&)>& finalname) {
    for (;;) {
        QString shown = QFile::decodeName(QByteArray::fromStdString(proposed));
        // A folder gets a trailing slash so that the chooser's QFileInfo reads it as the directory
        // with an empty file name.
        if (isFolder(proposed) && !shown.endsWith(QLatin1Char('/'))) shown += QLatin1Char('/');
        std::optional<SaveChoice> choice = chooser(parent, shown, filters);
        if (!choice) return std::nullopt;
        std::string path = keptName(finalname(*choice), proposed);
        // When the user refuses to replace the file, the loop asks again, proposing the very name
        // just refused.
        if (!fileExists(path) || asker(parent, shownPath(path)))
            return ChosenFile{std::move(*choice), std::move(path)};
        proposed = std::move(path);
    }
}

std::optional<SaveChoice> confirmedChoice(
    QWidget* parent, const QString& proposed, const QStringList& filters,
    const SaveChooser& chooser, const ReplaceAsker& asker,
    const std::function<QString(const SaveChoice&)>& finalname) {
    std::optional<ChosenFile> chosen =
        confirmedFile(parent, rawPath(proposed), filters, chooser, asker, finalname);
    if (!chosen) return std::nullopt;
    return std::move(chosen->choice);
}

SaveTarget dialogTarget(SaveDialog dialog, const SaveChoice& choice) {
    const std::vector<DialogOffer> offers = dialogoffers(dialog);
    for (const DialogOffer& offer : offers) {
        // An extension the user typed wins over the selected filter, even one from another offer.
        // Empty extensions are skipped, since every name would match them.
        for (const std::string_view extension : offer.type->extensions) {
            if (!extension.empty() && choice.path.endsWith(qString(extension), Qt::CaseInsensitive))
                return {choice.path, offer.row->format};
        }
    }
    const auto chosen = std::find_if(offers.begin(), offers.end(), [&](const DialogOffer& o) {
        return choice.filter == qString(o.type->filter);
    });
    // A filter matching no offer falls back to the first offer, whose first extension is then
    // appended.
    const DialogOffer& offer = chosen == offers.end() ? offers.front() : *chosen;
    return {choice.path + qString(offer.type->extensions[0]), offer.row->format};
}

SaveTarget saveTarget(const SaveChoice& choice) {
    return dialogTarget(SaveDialog::readout, choice);
}

QByteArray saveContent(const std::string& combined, FileFormat format) {
    // Only RTF is converted; any other format writes the combined text's bytes unchanged.
    const std::string bytes = format == FileFormat::rtf ? rtfdocument(combined) : combined;
    return QByteArray::fromStdString(bytes);
}

}  // namespace orrinth
