#include "ui/mapsave.h"

#include <array>

#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "ui/diagramwindow.h"
#include "ui/look.h"

namespace orrinth {

namespace {

struct MapExtension {
    const char* suffix;
    MapFormat format;
};
// clang-format off
// suffix     format
constexpr std::array kMapExtensions{
    MapExtension{".svg",   MapFormat::Svg},
    MapExtension{".jsonl", MapFormat::JsonLines},
    MapExtension{".json",  MapFormat::JsonLines},
};
// clang-format on

}  // namespace

QString jsonlinesfilter() {
    return QStringLiteral("JSON Lines (*.jsonl *.json)");
}
QString notesfilter() {
    return QStringLiteral("Folder of Markdown notes (*)");
}
QStringList mapfilters() {
    return {svgfilter(), jsonlinesfilter(), notesfilter()};
}

MapTarget maptarget(const SaveChoice& choice) {
    for (const MapExtension& e : kMapExtensions) {
        if (choice.path.endsWith(QLatin1String(e.suffix), Qt::CaseInsensitive))
            return {choice.path, e.format};
    }
    if (choice.filter == notesfilter()) return {choice.path, MapFormat::Notes};
    if (choice.filter == jsonlinesfilter())
        return {choice.path + QStringLiteral(".jsonl"), MapFormat::JsonLines};
    return {choice.path + QStringLiteral(".svg"), MapFormat::Svg};
}

// Qt's save dialog steps into a folder rather than return it, and in folder
// mode it lists no file types to go back to: the notes get a dialog of their own.
FolderChooser folderdialogchooser() {
    return [](QWidget* parent, const QString& start) -> std::optional<QString> {
        QFileDialog dialog(parent);
        dialog.setWindowTitle(QStringLiteral("Folder for the map's notes"));
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Choose"));
        dialog.setDirectory(start);
        fittoscreen(dialog);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().constFirst();
    };
}

SaveChooser mapdialogchooser(FolderChooser folders) {
    return [folders = std::move(folders)](QWidget* parent, const QString& proposed,
                                          const QStringList& filters) -> std::optional<SaveChoice> {
        const auto notesin = [&](const QString& start) -> std::optional<SaveChoice> {
            const std::optional<QString> folder = folders(parent, start);
            if (!folder) return std::nullopt;
            return SaveChoice{*folder, notesfilter()};
        };
        // A refused folder: its neighbours, or a new one beside it.
        if (proposed.endsWith(QLatin1Char('/')))
            return notesin(QFileInfo(proposed.chopped(1)).absolutePath());

        constexpr int kNotes = QDialog::Accepted + 1;  // the notes' type was picked
        QFileDialog dialog(parent);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilters(filters);
        dialog.setDirectory(QFileInfo(proposed).absolutePath());
        dialog.selectFile(QFileInfo(proposed).fileName());
        dialog.setOption(QFileDialog::DontConfirmOverwrite);  // the window asks
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog](const QString& filter) {
                             if (filter == notesfilter())
                                 static_cast<QDialog&>(dialog).done(kNotes);
                         });
        fittoscreen(dialog);
        const int result = dialog.exec();
        if (result == kNotes) return notesin(dialog.directory().absolutePath());
        if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
        return SaveChoice{dialog.selectedFiles().constFirst(), dialog.selectedNameFilter()};
    };
}

ReplaceAsker intofolderquestion() {
    return [](QWidget* parent, const QString& shown) {
        QMessageBox box(QMessageBox::Warning, parent->windowTitle(),
                        QStringLiteral("%1 holds files already.\n\nWrite the map's notes into "
                                       "it? Notes and pictures of the same names are replaced.")
                            .arg(shown),
                        QMessageBox::Yes | QMessageBox::No, parent);
        box.setTextFormat(Qt::PlainText);  // a path is never markup
        box.button(QMessageBox::Yes)->setText(QStringLiteral("Write into it"));
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    };
}

}  // namespace orrinth
