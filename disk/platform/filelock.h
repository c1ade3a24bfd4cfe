// The system's lock on an open file, which it lets go when the file is closed or its process ends.
#pragma once

#include <QString>

namespace Disk {

enum class LockOutcome {
    Taken,
    HeldElsewhere, // another open file (of this or another process) holds the lock
    Failed
};

// Takes the exclusive lock on the file open as the descriptor `handle`, without waiting for another
// holder; on a failure *cause gives the system's reason.
LockOutcome lockWithoutWaiting(int handle, QString *cause);

} // namespace Disk
