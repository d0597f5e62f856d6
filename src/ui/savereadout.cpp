#include "ui/savereadout.h"

#include <cerrno>

#include <QFileDialog>
#include <QSaveFile>

#include "readout/rtf.h"

namespace orrinth {

QString textfilter() {
    return QStringLiteral("Text files (*.txt)");
}
QString rtffilter() {
    return QStringLiteral("Rich Text Format (*.rtf)");
}
QStringList savefilters() {
    return {textfilter(), rtffilter()};
}

SaveChooser filedialogchooser() {
    return [](QWidget* parent, const QString& proposed,
              const QStringList& filters) -> std::optional<SaveChoice> {
        QFileDialog dialog(parent);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilters(filters);
        dialog.setDirectory(QFileInfo(proposed).absolutePath());
        dialog.selectFile(QFileInfo(proposed).fileName());
        // The extension is added after the dialog, so its own question would ask
        // about a different file than the one written.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return SaveChoice{dialog.selectedFiles().constFirst(), dialog.selectedNameFilter()};
    };
}

SaveTarget savetarget(const SaveChoice& choice) {
    if (choice.path.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive))
        return {choice.path, SaveFormat::Text};
    if (choice.path.endsWith(QStringLiteral(".rtf"), Qt::CaseInsensitive))
        return {choice.path, SaveFormat::Rtf};
    if (choice.filter == rtffilter())
        return {choice.path + QStringLiteral(".rtf"), SaveFormat::Rtf};
    return {choice.path + QStringLiteral(".txt"), SaveFormat::Text};
}

QByteArray savecontent(const std::string& combined, SaveFormat format) {
    const std::string bytes = format == SaveFormat::Rtf ? rtfdocument(combined) : combined;
    return QByteArray::fromStdString(bytes);
}

std::optional<QString> writeatomically(const QString& path, const QByteArray& data) {
    QSaveFile file(path);
    // Unbuffered: a failure while flushing a buffer at commit goes unnoticed by
    // QSaveFile, which would then replace the old file with a truncated one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
    const qint64 written = file.write(data);
    const int code = errno;  // QSaveFile reports a failed write only as "Unknown error"
    if (written != data.size()) {
        file.cancelWriting();
        return qt_error_string(code);
    }
    if (!file.commit()) return file.errorString();
    return std::nullopt;
}

}  // namespace orrinth
