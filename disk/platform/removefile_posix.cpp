/*
 * Removes a name with unlink, which removes a symbolic link itself; on failure errno's text
 * becomes the cause.
 */
#include "disk/platform/removefile.h"

#include "disk/platform/systemerror.h"

#include <QFile>

#include <unistd.h>

namespace Disk {

bool removeFile(const QString &path, QString *cause)
{
    if (::unlink(QFile::encodeName(path).constData()) == 0)
        return true;
    *cause = lastSystemError();
    return false;
}

} // namespace Disk
