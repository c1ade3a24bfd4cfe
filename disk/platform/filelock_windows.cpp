#include "disk/platform/filelock.h"

#include "disk/platform/systemerror.h"

#include <io.h>
#include <windows.h>

namespace Disk {

LockOutcome lockWithoutWaiting(int handle, QString *cause)
{
    // The lock stands for the file, not for bytes of it: it covers only the last byte a file could have,
    // where no data lies, so that the holder reads and writes the file through other handles too (a
    // lock on the data would refuse them); a holder of the whole range conflicts with it as well.
    OVERLAPPED from = {};
    from.Offset = MAXDWORD - 1;
    from.OffsetHigh = MAXDWORD;
    if (::LockFileEx(reinterpret_cast<HANDLE>(::_get_osfhandle(handle)),
                     LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &from))
        return LockOutcome::Taken;
    if (::GetLastError() == ERROR_LOCK_VIOLATION)
        return LockOutcome::HeldElsewhere;
    *cause = lastSystemError();
    return LockOutcome::Failed;
}

} // namespace Disk
