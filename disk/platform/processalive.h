// Whether another process of ours is still there, to tell what it left behind from what it is using.
#pragma once

#include <QtGlobal>

namespace Disk {

// Only a sure "no such process" counts as gone: when the system will not say, the process may still run.
bool processIsGone(qint64 processId);

} // namespace Disk
