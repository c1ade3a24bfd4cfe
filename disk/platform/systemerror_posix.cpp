#include "disk/platform/systemerror.h"

#include <cerrno>
#include <cstring>

QString lastSystemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}
