// Creating a file only when its name is free, in one step, so that no file (nor link) already there is
// ever opened or overwritten, and two processes after one name never both get it.
#pragma once

#include <QString>

namespace Disk {

// A new file at `path`, open for reading and writing as a descriptor the caller closes (QFile can take
// it over). -1, with the system's cause in *cause, when the name is taken or the file cannot be made.
// The file may be renamed or removed while open.
int createNewFile(const QString &path, QString *cause);

} // namespace Disk
