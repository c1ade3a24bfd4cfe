#include "disk/platform/processalive.h"

#include <windows.h>

namespace Disk {

bool processIsGone(qint64 processId)
{
    if (processId <= 0 || processId > qint64(MAXDWORD))
        return false;
    const HANDLE process =
        ::OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(processId));
    // No process has the id: OpenProcess refuses it as an invalid parameter. Another user's process
    // answers "access denied" and counts as running.
    if (process == nullptr)
        return ::GetLastError() == ERROR_INVALID_PARAMETER;
    // A process that has ended keeps its id while someone still holds a handle to it.
    const bool ended = ::WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
    ::CloseHandle(process);
    return ended;
}

} // namespace Disk
