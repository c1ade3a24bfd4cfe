/*
 * Removes a name with DeleteFileW over the path's UTF-16 text; on failure GetLastError's text
 * becomes the cause.
 */
#include "disk/platform/removefile.h"

#include "disk/platform/systemerror.h"

#include <windows.h>

namespace Disk {

bool removeFile(const QString &path, QString *cause)
{
    if (::DeleteFileW(reinterpret_cast<const wchar_t *>(path.utf16())))
        return true;
    *cause = lastSystemError();
    return false;
}

} // namespace Disk
