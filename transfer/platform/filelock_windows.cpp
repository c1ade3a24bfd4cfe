#include "transfer/platform/filelock.h"

#include "transfer/platform/systemerror.h"

#include <io.h>
#include <windows.h>

LockOutcome lockWithoutWaiting(int handle, QString *cause)
{
    // The whole range a file can have: the lock stands for the file, not for bytes of it.
    OVERLAPPED from = {};
    if (::LockFileEx(reinterpret_cast<HANDLE>(::_get_osfhandle(handle)),
                     LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &from))
        return LockOutcome::Taken;
    if (::GetLastError() == ERROR_LOCK_VIOLATION)
        return LockOutcome::HeldElsewhere;
    *cause = lastSystemError();
    return LockOutcome::Failed;
}
