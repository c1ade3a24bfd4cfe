#include "disk/platform/filedescriptor.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#include <io.h>

namespace Disk {

namespace {

// The C library's calls set errno, not the system's last error.
QString libraryError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

bool writeAll(int handle, const char *data, qint64 size, QString *cause)
{
    while (size > 0) {
        // One call writes at most what an int counts.
        const int written = ::_write(handle, data, unsigned(std::min<qint64>(size, INT_MAX)));
        if (written < 0) {
            *cause = libraryError();
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

bool syncData(int handle, QString *cause)
{
    // FlushFileBuffers on the descriptor's handle.
    if (::_commit(handle) == 0)
        return true;
    *cause = libraryError();
    return false;
}

bool closeDescriptor(int handle, QString *cause)
{
    if (::_close(handle) == 0)
        return true;
    *cause = libraryError();
    return false;
}

// NTFS sets space aside only by growing the file, which would show bytes that were never written.
bool reserveSpace(int handle, qint64 bytes)
{
    Q_UNUSED(handle)
    Q_UNUSED(bytes)
    return false;
}

bool releaseReserve(int handle)
{
    Q_UNUSED(handle)
    return true;
}

// Punching a hole needs a sparse file and a device control call: the bytes stay until the file goes.
void releaseSpace(int handle, qint64 offset, qint64 length)
{
    Q_UNUSED(handle)
    Q_UNUSED(offset)
    Q_UNUSED(length)
}

} // namespace Disk
