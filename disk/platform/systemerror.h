// The system's own text for why its last call failed, for messages that name the cause.
#pragma once

#include <QString>

namespace Disk {

// The text of errno on POSIX systems, of GetLastError() on Windows; read it right after the call that
// failed, before anything else can change it.
QString lastSystemError();

} // namespace Disk
