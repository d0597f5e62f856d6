#pragma once

#include <optional>
#include <string>

#include <QByteArray>
#include <QString>

namespace orrinth {

// File names are kept as their own bytes: a name that is not UTF-8 does not
// survive a QString.

// The one way the windows write a file: `path` holds the name's bytes. The
// same safe replacement as orrinth-gen --output: a failed save leaves no
// half-written file and the old one as it was; the new file keeps what the
// user set on the old one (owner, group, mode, ACL, extended attributes); a
// link is followed unless the kernel would refuse to; a FIFO or a device is
// written straight. Returns the operating system's reason when it fails.
std::optional<QString> writeAtomically(const std::string& path, const QByteArray& data);

// Something (a file, a folder, a link, even a dangling one) has that name.
bool fileExists(const std::string& path);

// The bytes of a name a Qt dialog returned.
std::string rawPath(const QString& path);
// A name as a person reads it: bytes that are not UTF-8 show as U+FFFD.
QString shownPath(const std::string& path);
// The last part of a name.
std::string fileNameOf(const std::string& path);

}  // namespace orrinth
