/*
 * Shows file errors in a non-blocking message box, and turns a reader's reason into a sentence
 * with a capital letter and a full stop.
 */
#include "ui/fileerror.h"

#include <QMessageBox>
#include <QWidget>

#include "ui/safewrite.h"

namespace orrinth {

void showFileError(QWidget* parent, const QString& message, const std::string& path,
                   const QString& reason) {
    auto* box = new QMessageBox(QMessageBox::Critical, parent->windowTitle(),
                                message.arg(shownPath(path)) + QStringLiteral("\n\n") + reason,
                                QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);  // a path is never markup
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

QString sentence(const std::string& reason) {
    QString text = QString::fromUtf8(reason);
    // An empty reason skips the capital and becomes just ".".
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    if (!text.endsWith(QLatin1Char('.'))) text += QLatin1Char('.');
    return text;
}

}  // namespace orrinth
