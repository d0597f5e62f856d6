/*
 * Helpers that keep file names as their raw bytes, turning them into a QString only for showing.
 * writeAtomically passes the data to replacefile and decodes any failure reason from the locale's
 * encoding.
 */
#include "ui/safewrite.h"

#include <sys/stat.h>

#include <QFile>

#include "files/replacefile.h"

namespace orrinth {

std::optional<QString> writeAtomically(const std::string& path, const QByteArray& data) {
    const std::optional<std::string> reason = replacefile(
        path, std::string_view(data.constData(), static_cast<std::size_t>(data.size())));
    if (!reason) return std::nullopt;
    return QString::fromLocal8Bit(reason->data(), static_cast<qsizetype>(reason->size()));
}

bool fileExists(const std::string& path) {
    struct stat info {};
    // lstat rather than stat, so a dangling link still counts as something having that name.
    return ::lstat(path.c_str(), &info) == 0;
}

std::string rawPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString shownPath(const std::string& path) {
    return QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
}

std::string fileNameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace orrinth
