/*
 * Gives errno's current value as strerror's text in the local encoding.
 */
#include "disk/platform/systemerror.h"

#include <cerrno>
#include <cstring>

namespace Disk {

QString lastSystemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace Disk
