/*
 * Deletes a file through the wide-character Windows API; on failure *cause gets the system's error
 * text.
 */
#include "transfer/platform/removefile.h"

#include "transfer/platform/systemerror.h"

#include <windows.h>

bool removeFile(const QString &path, QString *cause)
{
    if (::DeleteFileW(reinterpret_cast<const wchar_t *>(path.utf16())))
        return true;
    *cause = lastSystemError();
    return false;
}
