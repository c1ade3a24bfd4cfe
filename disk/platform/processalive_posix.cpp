/*
 * Signal 0 probes the id without sending anything; only ESRCH means gone.
 */
#include "disk/platform/processalive.h"

#include <cerrno>

#include <signal.h>

namespace Disk {

bool processIsGone(qint64 processId)
{
    return processId > 0 && ::kill(pid_t(processId), 0) != 0 && errno == ESRCH;
}

} // namespace Disk
