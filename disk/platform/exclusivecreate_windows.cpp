#include "disk/platform/exclusivecreate.h"

#include "texts/messages.h"

#include "disk/platform/systemerror.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace Disk {

int createNewFile(const QString &path, QString *cause)
{
    // CREATE_NEW fails on any existing name, a reparse point included. FILE_SHARE_DELETE lets the file
    // be renamed into place or removed while it is still open, as on POSIX systems.
    const HANDLE file =
        ::CreateFileW(reinterpret_cast<const wchar_t *>(path.utf16()), GENERIC_READ | GENERIC_WRITE,
                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        *cause = lastSystemError();
        return -1;
    }
    const int handle = ::_open_osfhandle(reinterpret_cast<intptr_t>(file), _O_BINARY);
    if (handle == -1) {
        *cause = messages::noFileDescriptorFree();
        ::CloseHandle(file);
    }
    return handle;
}

} // namespace Disk
