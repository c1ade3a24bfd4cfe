/*
 * Takes the exclusive flock lock without blocking; EWOULDBLOCK means another open file holds it,
 * and any other error is a failure.
 */
#include "disk/platform/filelock.h"

#include "disk/platform/systemerror.h"

#include <cerrno>

#include <sys/file.h>

namespace Disk {

LockOutcome lockWithoutWaiting(int handle, QString *cause)
{
    if (::flock(handle, LOCK_EX | LOCK_NB) == 0)
        return LockOutcome::Taken;
    if (errno == EWOULDBLOCK)
        return LockOutcome::HeldElsewhere;
    *cause = lastSystemError();
    return LockOutcome::Failed;
}

} // namespace Disk
