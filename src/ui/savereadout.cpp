#include "ui/savereadout.h"

#include <array>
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
        // The extension is added after the dialog, so its own question would ask
        // about a different file than the one written.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return SaveChoice{dialog.selectedFiles().constFirst(), dialog.selectedNameFilter()};
    };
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
