#include "ui/savereadout.h"

#include <array>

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

std::optional<SaveChoice> confirmedchoice(
    QWidget* parent, QString proposed, const QStringList& filters, const SaveChooser& chooser,
    const ReplaceAsker& asker, const std::function<QString(const SaveChoice&)>& finalname) {
    for (;;) {
        std::optional<SaveChoice> choice = chooser(parent, proposed, filters);
        if (!choice) return std::nullopt;
        const QString path = finalname(*choice);
        const std::string bytes = rawpath(path);
        if (!fileexists(bytes) || asker(parent, shownpath(bytes))) return choice;
        proposed = path;
    }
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
