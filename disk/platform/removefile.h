// Removing a file's name, with the system's cause when that fails.
#pragma once

#include <QString>

namespace Disk {

// Removes the name `path` (a symbolic link itself, never what it points to); false, with the system's
// cause in *cause, when it cannot.
bool removeFile(const QString &path, QString *cause);

} // namespace Disk
