#include "ui/fileerror.h"

#include <QDir>
#include <QMessageBox>
#include <QWidget>

namespace orrinth {

void showfileerror(QWidget* parent, const QString& message, const QString& path,
                   const QString& reason) {
    auto* box = new QMessageBox(
        QMessageBox::Critical, parent->windowTitle(),
        message.arg(QDir::toNativeSeparators(path)) + QStringLiteral("\n\n") + reason,
        QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);  // a path is never markup
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

}  // namespace orrinth
