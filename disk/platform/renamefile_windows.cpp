#include "disk/platform/renamefile.h"

#include "disk/platform/systemerror.h"

#include <windows.h>

namespace Disk {

namespace {

bool move(const QString &from, const QString &to, DWORD flags, QString *cause)
{
    // Without MOVEFILE_COPY_ALLOWED a move to another volume fails rather than copying behind our back.
    if (::MoveFileExW(reinterpret_cast<const wchar_t *>(from.utf16()),
                      reinterpret_cast<const wchar_t *>(to.utf16()), flags | MOVEFILE_WRITE_THROUGH))
        return true;
    *cause = lastSystemError();
    return false;
}

} // namespace

bool renameWithoutReplacing(const QString &from, const QString &to, QString *cause)
{
    return move(from, to, 0, cause);
}

bool renameReplacing(const QString &from, const QString &to, QString *cause)
{
    return move(from, to, MOVEFILE_REPLACE_EXISTING, cause);
}

} // namespace Disk
