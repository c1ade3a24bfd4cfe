#include "disk/platform/exclusivecreate.h"

#include "disk/platform/systemerror.h"

#include <QFile>

#include <fcntl.h>

namespace Disk {

int createNewFile(const QString &path, QString *cause)
{
    // O_EXCL also refuses a symbolic link at `path`, wherever it points. A new file gets the mode the
    // user's umask gives.
    const int handle =
        ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (handle == -1)
        *cause = lastSystemError();
    return handle;
}

} // namespace Disk
