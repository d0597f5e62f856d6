#pragma once

#include <string>

#include <QString>

class QWidget;

namespace orrinth {

// A file the person named could not be written or read: one message box over
// `parent`, titled like it, with `message` (its %1 is the path, from the name's
// bytes) and the operating system's reason. Shown without blocking, released
// when closed.
void showFileError(QWidget* parent, const QString& message, const std::string& path,
                   const QString& reason);

// A reader's reason as a message box shows it: "it is not valid JSON" ->
// "It is not valid JSON."
QString sentence(const std::string& reason);

}  // namespace orrinth
