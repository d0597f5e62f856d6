/*
 * Remembers the last folder for each file kind in the user's native settings, under one key per
 * kind. It proposes a start folder that still exists, falling back to Documents, then to home.
 */
#include "ui/folders.h"

#include <array>
#include <filesystem>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace orrinth {

namespace {

// kind               key
constexpr std::array kKeys{
    "folders/readout",
    "folders/system",
    "folders/picture",
    "folders/map",
};

QString keyOf(FileKind kind) {
    // The enum's value indexes kKeys, so the keys must stay in the enum's order.
    return QLatin1String(kKeys[static_cast<std::size_t>(kind)]);
}

// The desktop program's own settings, whatever the application object is called.
QSettings settings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Orrinth"),
                     QStringLiteral("Orrinth"));
}

QString firstFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QDir(documents).exists()) return documents;
    return QDir::homePath();
}

}  // namespace

QString startFolder(FileKind kind) {
    const QString last = settings().value(keyOf(kind)).toString();
    // A remembered folder that no longer exists is passed over.
    if (!last.isEmpty() && QDir(last).exists()) return last;
    return firstFolder();
}

void rememberFolder(FileKind kind, const std::string& path) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    // If no absolute path can be formed, the folder remembered before is kept.
    if (ec) return;
    const std::string folder = absolute.parent_path().string();
    // The folder's bytes are decoded the way file names are decoded, not assumed to be UTF-8.
    settings().setValue(keyOf(kind), QFile::decodeName(QByteArray::fromStdString(folder)));
}

}  // namespace orrinth
