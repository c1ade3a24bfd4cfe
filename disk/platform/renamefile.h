// Giving a file another name in the same folder tree, in one step of the file system.
#pragma once

#include <QString>

namespace Disk {

// Gives the file `from` the name `to`, never replacing a file (or link) that already has it. Fails,
// with the system's cause in *cause, e.g. when `to` is taken or lies on another file system.
bool renameWithoutReplacing(const QString &from, const QString &to, QString *cause);

// Gives the file `from` the name `to`, replacing what has that name: a symbolic link itself, never the
// file it points to.
bool renameReplacing(const QString &from, const QString &to, QString *cause);

} // namespace Disk
