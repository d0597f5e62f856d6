#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "formats/fileformats.h"

class QWidget;

namespace orrinth {

// What the user picked in the save dialog: the name as typed and the filter shown.
struct SaveChoice {
    QString path;
    QString filter;
};

// Asks where to save, proposing `proposed` (a full path). Nothing when cancelled.
// The window's real dialog is one such chooser; tests hand in their own.
using SaveChooser = std::function<std::optional<SaveChoice>(
    QWidget* parent, const QString& proposed, const QStringList& filters)>;

SaveChooser fileDialogChooser();

// Asks whether to replace `shown`, a file that exists. The window's real
// question is a message box; tests hand in their own.
using ReplaceAsker = std::function<bool(QWidget* parent, const QString& shown)>;

ReplaceAsker replaceQuestion();

// The dialog's choice and the bytes of the name to write.
struct ChosenFile {
    SaveChoice choice;
    std::string path;
};

// Shows the save dialog, proposing `proposed` (a name's bytes), until the
// person picks a name whose final form (from `finalname`: the dialog's choice
// with its extension) is free, or agrees to replace that file; a refused name
// is proposed again, a refused folder as a folder (ending in a separator).
// Nothing when cancelled.
std::optional<ChosenFile> confirmedFile(QWidget* parent, std::string proposed,
                                        const QStringList& filters, const SaveChooser& chooser,
                                        const ReplaceAsker& asker,
                                        const std::function<QString(const SaveChoice&)>& finalname);

// As confirmedFile, for a name that is all UTF-8.
std::optional<SaveChoice> confirmedChoice(
    QWidget* parent, const QString& proposed, const QStringList& filters,
    const SaveChooser& chooser, const ReplaceAsker& asker,
    const std::function<QString(const SaveChoice&)>& finalname);

// The bytes of `chosen`, a name a dialog returned after proposing `proposed`
// (bytes): a folder or a name that is not UTF-8 shows in the dialog with
// U+FFFD, so where the choice still shows the proposed folder and name, they
// keep their own bytes, and the rest is UTF-8.
std::string keptName(const QString& chosen, const std::string& proposed);

// A dialog's types as formats/fileformats.h has them, in the dialog's order.
QStringList dialogFilters(SaveDialog dialog);
// The filter with which `dialog` offers `format`.
QString dialogFilter(FileFormat format, SaveDialog dialog);

QString textFilter();
QString rtfFilter();
QString jsonFilter();
QStringList saveFilters();

struct SaveTarget {
    QString path;
    FileFormat format = FileFormat::text;
};

// A name ending in an extension `dialog` offers keeps it and gets that format;
// any other name gets the chosen filter's first extension (a folder's type: the
// name as it is), or with no filter known, the dialog's first type's.
SaveTarget dialogTarget(SaveDialog dialog, const SaveChoice& choice);

// The results window's: .txt, .rtf or .json.
SaveTarget saveTarget(const SaveChoice& choice);

// The combined readout as the file's bytes: UTF-8 text with CRLF, or RTF.
// (A .json file holds the whole system, which the results window writes.)
QByteArray saveContent(const std::string& combined, FileFormat format);

}  // namespace orrinth
