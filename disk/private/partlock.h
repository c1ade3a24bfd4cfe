// The lock that keeps two processes from writing one kept part at the same time.
#pragma once

#include "disk/private/ownregularfile.h"

#include <QString>

#include <memory>

namespace Disk {

class PartLock final
{
public:
    // Locks a part through its lock file at `lockPath` (".NAME.part.lock"), a regular file of the
    // user's opened without following a symbolic link. Null, with *error saying why, when another process
    // holds it or the lock file cannot be used. The system drops the lock of a process that is gone.
    static std::unique_ptr<PartLock> take(const QString &lockPath, QString *error);
    // Removes the lock file, then lets the lock go.
    ~PartLock();
    Q_DISABLE_COPY_MOVE(PartLock)

private:
    PartLock(QString path, OwnRegularFile file) : m_path(std::move(path)), m_file(std::move(file)) {}

    QString m_path;
    OwnRegularFile m_file;
};

} // namespace Disk
