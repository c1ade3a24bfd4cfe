#include "disk/platform/filedescriptor.h"

#include "disk/platform/systemerror.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Disk {

bool writeAll(int handle, const char *data, qint64 size, QString *cause)
{
    while (size > 0) {
        const ssize_t written = ::write(handle, data, size_t(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            *cause = lastSystemError();
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

bool syncData(int handle, QString *cause)
{
#ifdef __APPLE__
    const int synced = ::fsync(handle);
#else
    const int synced = ::fdatasync(handle);
#endif
    if (synced == 0)
        return true;
    *cause = lastSystemError();
    return false;
}

bool closeDescriptor(int handle, QString *cause)
{
    if (::close(handle) == 0)
        return true;
    *cause = lastSystemError();
    return false;
}

bool reserveSpace(int handle, qint64 bytes)
{
#ifdef __linux__
    // Keeping the size, the file never shows bytes that were not written.
    return ::fallocate(handle, FALLOC_FL_KEEP_SIZE, 0, bytes) == 0;
#else
    Q_UNUSED(handle)
    Q_UNUSED(bytes)
    return false;
#endif
}

// The space set aside past the end stays allocated until the file is truncated; its size is already
// that of its content, so a failure loses nothing but that space.
bool releaseReserve(int handle)
{
    struct stat status = {};
    return ::fstat(handle, &status) == 0 && ::ftruncate(handle, status.st_size) == 0;
}

void releaseSpace(int handle, qint64 offset, qint64 length)
{
#ifdef __linux__
    ::fallocate(handle, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, offset, length);
#else
    Q_UNUSED(handle)
    Q_UNUSED(offset)
    Q_UNUSED(length)
#endif
}

} // namespace Disk
