/*
 * Supplies the dialogs behind the map window's save and open. The filters and targets are taken
 * from the shared save-dialog tables for SaveDialog::map. mapDialogChooser runs a file save
 * dialog, but it hands over to a FolderChooser whenever the notes' folder type is picked or a
 * folder is proposed. That way a folder is never returned by a file dialog. The message boxes ask
 * before writing into a folder that already holds files, and they report notes that were left as
 * they were.
 */
#include "ui/mapsave.h"

#include <algorithm>

#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "ui/look.h"

namespace orrinth {

// Each filter string comes from dialogFilter, so it matches exactly the text the dialog shows and
// isFolderFilter compares against.
QString jsonLinesFilter() {
    return dialogFilter(FileFormat::json, SaveDialog::map);
}
QString notesFilter() {
    return dialogFilter(FileFormat::markdown, SaveDialog::map);
}
QStringList mapFilters() {
    return dialogFilters(SaveDialog::map);
}

MapTarget mapTarget(const SaveChoice& choice) {
    return dialogTarget(SaveDialog::map, choice);
}

namespace {

// A type whose file is a folder, as the notes are.
bool isFolderFilter(const QString& filter) {
    // A filter is a folder filter when its text equals that of any map offer whose row holds a
    // folder.
    const std::vector<DialogOffer> offers = dialogoffers(SaveDialog::map);
    return std::any_of(offers.begin(), offers.end(), [&](const DialogOffer& o) {
        return o.row->holds == Holds::folder &&
               filter == dialogFilter(o.row->format, SaveDialog::map);
    });
}

}  // namespace

// Qt's save dialog steps into a folder rather than return it, and in folder
// mode it lists no file types to go back to: the notes get a dialog of their own.
FolderChooser folderDialogChooser() {
    return [](QWidget* parent, const QString& start) -> std::optional<QString> {
        QFileDialog dialog(parent);
        dialog.setWindowTitle(QStringLiteral("Folder for the map's notes"));
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Choose"));
        dialog.setDirectory(start);
        fitToScreen(dialog);
        // Cancelling, or accepting with nothing selected, gives nullopt.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().constFirst();
    };
}

SaveChooser mapDialogChooser(FolderChooser folders) {
    return [folders = std::move(folders)](QWidget* parent, const QString& proposed,
                                          const QStringList& filters) -> std::optional<SaveChoice> {
        // notesIn asks `folders` for a folder opening in `start`, then pairs that folder with the
        // filter. For example, a refused "/maps/sector/" is chopped to "/maps/sector", so the
        // folder dialog opens in "/maps".
        const auto notesIn = [&](const QString& start,
                                 const QString& filter) -> std::optional<SaveChoice> {
            const std::optional<QString> folder = folders(parent, start);
            if (!folder) return std::nullopt;
            return SaveChoice{*folder, filter};
        };
        // A refused folder: its neighbours, or a new one beside it.
        if (proposed.endsWith(QLatin1Char('/')))
            return notesIn(QFileInfo(proposed.chopped(1)).absolutePath(), notesFilter());

        // With Accepted = 1 and Rejected = 0, kNotes is 2, so exec's result tells the notes'
        // hand-over apart from both OK and Cancel.
        constexpr int kNotes = QDialog::Accepted + 1;  // the notes' type was picked
        QFileDialog dialog(parent);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilters(filters);
        // The proposed path is split into the folder the dialog opens in and the file name it
        // preselects.
        dialog.setDirectory(QFileInfo(proposed).absolutePath());
        dialog.selectFile(QFileInfo(proposed).fileName());
        dialog.setOption(QFileDialog::DontConfirmOverwrite);  // the window asks
        QString folderfilter;
        // As soon as the folder type is picked, the dialog is closed with kNotes and the filter is
        // remembered. The file dialog therefore never goes on to accept a folder.
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog, &folderfilter](const QString& filter) {
                             if (!isFolderFilter(filter)) return;
                             folderfilter = filter;
                             static_cast<QDialog&>(dialog).done(kNotes);
                         });
        fitToScreen(dialog);
        const int result = dialog.exec();
        // The folder dialog starts wherever the user had browsed to in the file dialog.
        if (result == kNotes) return notesIn(dialog.directory().absolutePath(), folderfilter);
        if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
        // The chosen filter goes back with the file, so the target can be worked out from both.
        return SaveChoice{dialog.selectedFiles().constFirst(), dialog.selectedNameFilter()};
    };
}

ReplaceAsker intoFolderQuestion() {
    return [](QWidget* parent, const QString& shown) {
        // The parent is dereferenced for its title, so callers must pass a window.
        QMessageBox box(QMessageBox::Warning, parent->windowTitle(),
                        QStringLiteral("%1 holds files already.\n\nWrite the map's notes into "
                                       "it? Notes and pictures of the same names are replaced.")
                            .arg(shown),
                        QMessageBox::Yes | QMessageBox::No, parent);
        box.setTextFormat(Qt::PlainText);  // a path is never markup
        box.button(QMessageBox::Yes)->setText(QStringLiteral("Write into it"));
        // Both Enter and Esc answer No, so replacing files takes a click on the renamed Yes
        // button.
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    };
}

OpenChooser mapFileOpener() {
    return [](QWidget* parent, const QString& folder) {
        QFileDialog dialog(parent, QStringLiteral("Open map"), folder,
                           QStringLiteral("Orrinth maps (*.orrmap *.jsonl);;All files (*)"));
        dialog.setFileMode(QFileDialog::ExistingFile);
        fitToScreen(dialog);
        // Cancelling gives an empty string rather than nullopt.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    };
}

std::function<void(QWidget* parent, const QString& names)> keptNotesMessage() {
    return [](QWidget* parent, const QString& names) {
        // The box lives on the heap and is shown with open(), so this returns at once.
        // WA_DeleteOnClose frees the box when it is closed.
        auto* box = new QMessageBox(
            QMessageBox::Information, parent->windowTitle(),
            QStringLiteral("These notes were kept as they were: you edited what Orrinth wrote "
                           "in them.\n\n") +
                names,
            QMessageBox::Ok, parent);
        box->setTextFormat(Qt::PlainText);  // a file name is never markup
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    };
}

}  // namespace orrinth
