#include "ui/fileerror.h"

#include <QMessageBox>
#include <QWidget>

#include "ui/safewrite.h"

namespace orrinth {

void showfileerror(QWidget* parent, const QString& message, const std::string& path,
                   const QString& reason) {
    auto* box = new QMessageBox(QMessageBox::Critical, parent->windowTitle(),
                                message.arg(shownpath(path)) + QStringLiteral("\n\n") + reason,
                                QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);  // a path is never markup
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

}  // namespace orrinth
